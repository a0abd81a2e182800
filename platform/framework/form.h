#pragma once
// Form: a top-level window with a drawing surface (pixel scale), child controls declared
// as members of the derived class, user controls sited on it, and the form events the
// derived class overrides (Form_Load, Form_Activate, Form_Click, Form_KeyDown,
// Form_Unload).
//
// Load creates the window hidden, loads the child controls, runs InitializeComponent (the
// design properties) and Form_Load. Show loads when needed and shows; Show(vbModal) runs a
// modal message loop that returns once the form is unloaded; meanwhile the thread's other
// forms take no input, while timers and painting go on. When that loop gives up (nothing
// pending, no timer, no idle hook acting) the form is unloaded as if dismissed, or hidden
// when its Form_Unload cancels. Unload runs Form_Unload (which may cancel), unsites the
// user controls, unloads the children and destroys the window; the object stays, and the
// next Load or Show loads it anew. DefaultInstance<F>() is the thread's one instance of a
// form class, created on first use.

#include "automation/object.h"
#include "automation/picture.h"
#include "framework/container.h"
#include "framework/first_error.h"
#include "framework/hosting.h"
#include "framework/members.h"
#include "framework/mouse.h"
#include "framework/placement.h"
#include "framework/site.h"
#include "framework/surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int16_t vbModeless = 0;
inline constexpr int16_t vbModal = 1;
// Raised by a modal Show of a form that is shown modally already.
inline constexpr int32_t kFormAlreadyModal = 400;
// Border styles: none, or a frame with the caption as title (drawn by a live display's
// window manager around the form).
inline constexpr int16_t vbBSNone = 0;
inline constexpr int16_t vbFixedSingle = 1;
inline constexpr int16_t vbSizable = 2;

class Form : public Object,
             public ControlContainer,
             public DrawingSurface,
             public MouseTarget,
             public Placed {
  public:
    Form();
    ~Form() override;

    // ---- form events
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Click() {}
    virtual void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) { (void)KeyCode, (void)Shift; }
    // A non-zero Cancel keeps the form loaded.
    virtual void Form_Unload(int16_t& Cancel) { (void)Cancel; }

    // ---- life cycle
    bool IsLoaded() const { return hwnd_ != 0; }
    void Load();
    void Show(int16_t modal = vbModeless);
    void Hide();
    // Returns false when Form_Unload cancelled.
    bool Unload();
    // True while a modal Show of this form runs.
    bool ShownModal() const { return modalDepth_ > 0; }

    // ---- properties
    HWND hWnd() const override { return hwnd_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    int16_t BorderStyle() const { return borderStyle_; }
    // vbBSNone, vbFixedSingle or vbSizable; other values raise 380.
    void SetBorderStyle(int16_t style);
    // The form's name and class as its form file records them ("Form1", "Tavrin.Form").
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ProgId() const { return progId_; }
    void SetProgId(std::string progId) { progId_ = std::move(progId); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Whether the form offers its Font to late-bound callers, as its controls look for one
    // there (true unless told otherwise); without it the form still draws in its font.
    bool HasFont() const { return hasFont_; }
    void SetHasFont(bool hasFont) { hasFont_ = hasFont; }
    // The background picture, painted at the top left; never null (empty when none).
    Ref<StdPicture> Picture() const { return picture_; }
    void SetPicture(Ref<StdPicture> picture);
    bool Visible() const;
    // Left, Top, Width, Height and Move (Placed): the outer place and size in twips.

    // ---- hosting user controls on the form
    // The ambient UserMode the form gives its user controls (false: a designer form);
    // nothing: the form offers no ambient properties.
    void SetAmbientUserMode(std::optional<bool> userMode) { userMode_ = userMode; }
    // Sites a control (the form is loaded first when needed); `stored` null: a new one.
    // Raises 5 for a name that a form file cannot hold (IsPropertyName) or that a sited
    // control has already.
    Ref<ControlSite> AddControl(Ref<UserControl> control, std::string name,
                                PropertyBag* stored = nullptr, std::string progId = {});
    Ref<ControlSite> AddControl(std::string_view progId, std::string name,
                                PropertyBag* stored = nullptr);
    // Unsites and removes one control; false when the form has no control of that site.
    bool RemoveControl(ControlSite& site);
    const std::vector<Ref<ControlSite>>& Controls() const { return controls_; }
    // The sited control of that name (without regard to case), or null.
    Ref<ControlSite> FindControl(std::string_view name) const;

    // ---- ControlContainer
    Ref<Object> ContainerObject() override { return Ref<Object>(this); }
    bool ContainerUserMode() const override;

    // ---- late binding: Caption, Tag, Font (while HasFont), BackColor, ForeColor, hWnd,
    // Left, Top, Width, Height, ScaleWidth, ScaleHeight, Visible, Picture, Show, Hide, and
    // the sited controls by name.
    bool GetIDOfName(std::string_view name, DispId& id) const override;
    Variant Invoke(DispId id, InvokeKind kind, Args& args) override;

  protected:
    // Sets the design properties of the form and its child controls at each load.
    virtual void InitializeComponent() {}

    void OnClick() override { Form_Click(); }
    // The close box unloads the form (Form_Unload may cancel).
    void OnClose() override { Unload(); }
    void OnKeyDown(int16_t& keyCode, int16_t& shift) override { Form_KeyDown(keyCode, shift); }
    Ref<Object> KeepAlive() override { return Ref<Object>(this); }
    bool TakesFocus() const override { return true; }
    HWND PointerWindow() const override { return hwnd_; }
    HWND SurfaceWindow() const override { return hwnd_; }
    void OnWindowDestroyed() override { hwnd_ = 0; }
    void PlacementChanged() override;

  private:
    void ResetFormProperties();
    void ApplyBorderStyle();
    // Unsites every control, each even when another fails; gives the first failure.
    FirstError UnsiteControls();
    void PaintBackground() override;

    HWND hwnd_ = 0;
    std::string name_ = "Form1";
    std::string progId_ = "Tavrin.Form";
    std::string caption_;
    int16_t borderStyle_ = vbSizable;
    std::string tag_;
    Ref<StdPicture> picture_;
    std::optional<bool> userMode_ = true;
    bool hasFont_ = true;
    std::vector<Ref<ControlSite>> controls_;
    int32_t modalDepth_ = 0;
    LateMembers members_;
};

namespace detail {
// Sets up the thread's window state before a default instance exists, so that the
// instance (a thread-local) is destroyed before the state it uses at thread exit.
void PrepareThreadState();
} // namespace detail

// The thread's default instance of a form class, created (not loaded) on first use.
template <class F> F& DefaultInstance() {
    detail::PrepareThreadState();
    thread_local Ref<F> instance = MakeRef<F>();
    return *instance;
}

} // namespace plat
