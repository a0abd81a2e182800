#pragma once
// UserControl: the base of the library's controls (xpSideMenu, xpVScroll, VScrollBar,
// VBtnUp, VBtnDown, Wheel). A user control is an automation object with its own window and
// drawing surface (pixel scale), sited in a container (a form or another user control),
// holding child controls declared as members of the derived class.
//
// The framework calls the virtual UserControl_... events; the derived class overrides the
// ones it handles. The control raises its own events to the container with RaiseEvent;
// by-reference arguments come back changed by the container's handler.

#include "automation/font.h"
#include "automation/object.h"
#include "automation/picture.h"
#include "framework/container.h"
#include "framework/handler.h"
#include "framework/hosting.h"
#include "framework/mouse.h"
#include "framework/property_bag.h"
#include "framework/site.h"
#include "framework/surface.h"
#include "framework/twips.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

struct InterfaceInfo;

// The ambient properties of the control's container.
class AmbientProperties {
  public:
    explicit AmbientProperties(const ControlSite* site) : site_(site) {}
    // False in a designer. Raises 398 when the control is not sited or the container
    // offers no ambient properties.
    bool UserMode() const;

  private:
    const ControlSite* site_;
};

class UserControl : public Object,
                    public ControlContainer,
                    public DrawingSurface,
                    public MouseTarget {
  public:
    UserControl();
    ~UserControl() override;

    // ---- framework events (override the ones the control handles)
    virtual void UserControl_InitProperties() {}
    virtual void UserControl_ReadProperties(PropertyBag& PropBag) { (void)PropBag; }
    virtual void UserControl_WriteProperties(PropertyBag& PropBag) { (void)PropBag; }
    virtual void UserControl_Resize() {}
    virtual void UserControl_Terminate() {}
    virtual void UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) {
        (void)KeyCode, (void)Shift;
    }
    virtual void UserControl_KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
    virtual void UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) { (void)KeyCode, (void)Shift; }
    virtual void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }

    // ---- the control's window and size
    HWND hWnd() const override { return hwnd_; }
    // Outer size in twips (15 a pixel). Setting them resizes the window (Resize follows).
    float Width() const;
    float Height() const;
    void SetWidth(float twips);
    void SetHeight(float twips);

    // False blocks mouse input to the control and its children.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // ---- the container
    // The site's extender properties. Raises 398 while the control is not sited.
    ControlSite& Extender() const;
    bool Sited() const { return site_ != nullptr; }
    AmbientProperties Ambient() const { return AmbientProperties(site_); }
    // The containing object (a form or the containing user control); null when not sited.
    Ref<Object> Parent() const;
    // Reports a changed property to the container.
    void PropertyChanged(std::string_view name);

    // Raises one of the control's events to the container, synchronously: by its name or
    // its DISPID in the event interface, with the arguments in declaration order.
    // Non-const lvalue arguments receive what the container's handler left in them.
    template <class... A> void RaiseEvent(std::string_view event, A&&... a) {
        RaiseWithArgs([&](Args& args) { RaiseEventArgs(event, args); }, std::forward<A>(a)...);
    }
    template <class... A> void RaiseEvent(DispId event, A&&... a) {
        RaiseWithArgs([&](Args& args) { RaiseEventArgs(event, args); }, std::forward<A>(a)...);
    }
    void RaiseEventArgs(std::string_view event, Args& args);
    void RaiseEventArgs(DispId event, Args& args);
    // The control's event interface (names and DISPIDs of its events); null when its
    // events are known by name only.
    virtual const InterfaceInfo* EventInterface() const { return nullptr; }
    // The control's class as its container saves it ("TavrinSideMenu.xpSideMenu"); empty
    // when the container was told the class at creation.
    virtual std::string ProgId() const { return {}; }

    // The framework's view of this control for late-bound calls by name ("hWnd",
    // "ScaleWidth", "ScaleHeight", "Width", "Height", "Enabled", "BackColor", "Font", ...),
    // as the control's own code passes it around; separate from the control's public
    // interface.
    Ref<Object> UserControlObject();

    // ---- ControlContainer
    Ref<Object> ContainerObject() override { return UserControlObject(); }
    bool ContainerUserMode() const override { return Ambient().UserMode(); }

  protected:
    // Sets the child controls' design properties; runs once the window and the children's
    // windows exist, before InitProperties or ReadProperties.
    virtual void InitializeComponent() {}
    // The size (pixels) a new instance gets when its container gives none.
    void SetDesignSize(int32_t width, int32_t height);

    // ---- MouseTarget
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnKeyDown(int16_t& keyCode, int16_t& shift) override;
    void OnKeyPress(int16_t& keyAscii) override;
    void OnKeyUp(int16_t& keyCode, int16_t& shift) override;
    void OnResized() override;
    Ref<Object> KeepAlive() override;
    bool TakesFocus() const override { return true; }

    HWND SurfaceWindow() const override { return hwnd_; }

    HWND PointerWindow() const override { return hwnd_; }
    void OnWindowDestroyed() override { hwnd_ = 0; }

  private:
    friend class ControlSite;
    friend Ref<ControlSite> SiteUserControl(Ref<UserControl>, const SiteOptions&);
    friend void UnsiteUserControl(ControlSite&);
    class FrameworkObject;

    DispId EventDispId(std::string_view name) const;
    std::string EventName(DispId id) const;
    // The window follows the extender's place and size (rounded half to even).
    void ApplyPlacement();
    void ApplyVisible();

    HWND hwnd_ = 0;
    ControlSite* site_ = nullptr;
    int32_t designWidth_ = 320;
    int32_t designHeight_ = 240;
    bool enabled_ = true;
    // Resize reaches the control's code only once it was initialised by its container.
    bool initialized_ = false;
    int32_t resizes_ = 0;
    Ref<FrameworkObject> frameworkObject_;
};

} // namespace plat
