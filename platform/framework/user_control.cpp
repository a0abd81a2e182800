/*
 * Connects a control's window, its site and the code of the derived class. Once sited, a size set
 * by the control goes to the site first and from there to the window through ApplyPlacement;
 * before siting it only changes the design size. Mouse, key and resize notices arrive in the On...
 * methods and continue to the UserControl_... virtuals, while the control's own events leave
 * through the site. Window and site can each be missing, so methods test for them before use.
 */
#include "framework/user_control.h"

#include "automation/error.h"
#include "automation/type_info.h"
#include "framework/members.h"
#include "win32/window.h"

namespace plat {

// What the control's own code sees as "UserControl" when it passes itself on late-bound.
class UserControl::FrameworkObject : public Object {
  public:
    // The pointer is plain because a counted one would form a cycle with the control's
    // frameworkObject_, and neither would be freed.
    explicit FrameworkObject(UserControl* control) : control_(control) {
        // Each accessor copies uc, which looks at control_ when called. After Detach, a reference
        // someone still holds raises an error instead of reaching a destroyed control.
        auto uc = [this]() -> UserControl& {
            if (!control_) Raise(err::ObjectNotSet);
            return *control_;
        };
        // Numbers travel as signed 32-bit values, hence the casts: a BackColor of 0x8000000F reads
        // as -2147483633, and setting that number restores the same bits.
        members_.Property("hWnd", [uc] { return Variant(int32_t(uc().hWnd())); })
            .Property("ScaleWidth", [uc] { return Variant(uc().ScaleWidth()); })
            .Property("ScaleHeight", [uc] { return Variant(uc().ScaleHeight()); })
            .Property(
                "Width", [uc] { return Variant(uc().Width()); },
                [uc](const Variant& v) { uc().SetWidth(CSng(v)); })
            .Property(
                "Height", [uc] { return Variant(uc().Height()); },
                [uc](const Variant& v) { uc().SetHeight(CSng(v)); })
            .Property(
                "Enabled", [uc] { return Variant(uc().Enabled()); },
                [uc](const Variant& v) { uc().SetEnabled(CBool(v)); })
            .Property(
                "BackColor", [uc] { return Variant(int32_t(uc().BackColor())); },
                [uc](const Variant& v) { uc().SetBackColor(OLE_COLOR(CLng(v))); })
            .Property(
                "ForeColor", [uc] { return Variant(int32_t(uc().ForeColor())); },
                [uc](const Variant& v) { uc().SetForeColor(OLE_COLOR(CLng(v))); })
            .Property(
                "Font", [uc] { return Variant(uc().Font()); },
                [uc](const Variant& v) { uc().SetFont(CFont(v)); })
            .Property(
                "MousePointer", [uc] { return Variant(uc().MousePointer()); },
                [uc](const Variant& v) { uc().SetMousePointer(CInt(v)); })
            .Property("Extender", [uc] { return Variant(Ref<Object>(&uc().Extender())); })
            .Property("Parent", [uc] { return Variant(uc().Parent()); });
    }
    void Detach() { control_ = nullptr; }
    bool GetIDOfName(std::string_view name, DispId& id) const override {
        return members_.Find(name, id);
    }
    Variant Invoke(DispId id, InvokeKind kind, Args& args) override {
        return members_.Invoke(id, kind, args);
    }

  private:
    UserControl* control_;
    LateMembers members_;
};

bool AmbientProperties::UserMode() const {
    // site_ is a plain pointer taken when Ambient() was called, so this object must not be kept
    // beyond the siting.
    if (!site_) Raise(kClientSiteNotAvailable, "Client site not available");
    return site_->AmbientUserMode();
}

UserControl::UserControl() = default;

UserControl::~UserControl() {
    // The framework object may outlive the control through references held elsewhere, so it is cut
    // off first.
    if (frameworkObject_) frameworkObject_->Detach();
    // The derived class's child controls have destroyed their windows with themselves.
    DestroyTargetWindow(hwnd_);
}

float UserControl::Width() const {
    RECT r;
    // An existing window reports its real outer size; otherwise the design size counts, whose
    // default of 320 pixels gives 4800 twips.
    if (!hwnd_ || !GetWindowRect(hwnd_, &r)) return float(PixelsToTwips(designWidth_));
    return float(PixelsToTwips(r.Width()));
}

float UserControl::Height() const {
    RECT r;
    if (!hwnd_ || !GetWindowRect(hwnd_, &r)) return float(PixelsToTwips(designHeight_));
    return float(PixelsToTwips(r.Height()));
}

void UserControl::SetWidth(float twips) {
    if (twips < 0) Raise(err::InvalidPropertyValue);
    float pixels = float(TwipsToPixels(twips));
    // The design size is in whole pixels: 1000 twips are 66.67 pixels, stored as 67. A sited
    // control passes the fraction on to its site, and only the window's size is rounded.
    if (!site_) {
        designWidth_ = CLng(pixels);
        return;
    }
    site_->SizeChangedByControl(pixels, site_->Height());
    // Must follow the site's update, because the size is read back from there.
    ApplyPlacement();
}

void UserControl::SetHeight(float twips) {
    if (twips < 0) Raise(err::InvalidPropertyValue);
    float pixels = float(TwipsToPixels(twips));
    if (!site_) {
        designHeight_ = CLng(pixels);
        return;
    }
    // The site takes both sizes together, so the current width is handed back unchanged.
    site_->SizeChangedByControl(site_->Width(), pixels);
    ApplyPlacement();
}

bool UserControl::Enabled() const {
    return enabled_;
}

void UserControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Without a window the setting is only remembered in enabled_.
    if (hwnd_) EnableWindow(hwnd_, enabled ? TRUE_ : FALSE_);
}

ControlSite& UserControl::Extender() const {
    if (!site_) Raise(kClientSiteNotAvailable, "Client site not available");
    return *site_;
}

Ref<Object> UserControl::Parent() const {
    return site_ ? site_->Parent() : nullptr;
}

void UserControl::PropertyChanged(std::string_view name) {
    // A change reported while the control is not sited is dropped, not queued.
    if (site_) site_->ReportChange(name);
}

void UserControl::RaiseEventArgs(std::string_view event, Args& args) {
    if (!site_) return;
    Ref<ControlSite> keep(site_); // a handler may unsite the control
    keep->Events().Raise(event, EventDispId(event), args);
}

void UserControl::RaiseEventArgs(DispId event, Args& args) {
    // Tested before the name lookup, so an unknown number raises only while the control is sited.
    if (!site_) return;
    Ref<ControlSite> keep(site_);
    keep->Events().Raise(EventName(event), event, args);
}

// An unknown name is no error here: the event still goes out by name, with kNoDispId. EventName is
// stricter, since without a name there is nothing to match handlers by.
DispId UserControl::EventDispId(std::string_view name) const {
    const InterfaceInfo* events = EventInterface();
    if (!events) return kNoDispId;
    return events->IdOfName(name).value_or(kNoDispId);
}

std::string UserControl::EventName(DispId id) const {
    const InterfaceInfo* events = EventInterface();
    // Events are described as methods of the event interface, so only that kind is searched.
    const MemberInfo* member = events ? events->Find(id, InvokeKind::Method) : nullptr;
    if (!member) Raise(err::InvalidCall, "The control has no event of that number");
    return member->name;
}

Ref<Object> UserControl::UserControlObject() {
    // Created on first use and then kept, so every call returns the same object.
    if (!frameworkObject_) frameworkObject_ = MakeRef<FrameworkObject>(this);
    return frameworkObject_;
}

// Only stores the values; an existing window is not resized.
void UserControl::SetDesignSize(int32_t width, int32_t height) {
    designWidth_ = width;
    designHeight_ = height;
}

void UserControl::ApplyPlacement() {
    if (!site_ || !hwnd_) return;
    // Each value is rounded on its own, halves to even: a Left of 10.5 becomes 10, one of 11.5
    // becomes 12.
    MoveWindow(hwnd_, CLng(site_->Left()), CLng(site_->Top()), CLng(site_->Width()),
               CLng(site_->Height()));
}

void UserControl::ApplyVisible() {
    if (site_ && hwnd_) ShowWindow(hwnd_, site_->Visible() ? SW_SHOW : SW_HIDE);
}

void UserControl::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    // The virtual takes references, which bind to this method's own copies, so changes made by the
    // control's code end here.
    UserControl_MouseDown(button, shift, x, y);
}

void UserControl::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    UserControl_MouseMove(button, shift, x, y);
}

void UserControl::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    UserControl_MouseUp(button, shift, x, y);
}

void UserControl::OnKeyDown(int16_t& keyCode, int16_t& shift) {
    // Unlike the mouse arguments, these are the caller's variables: a handler that sets the key
    // code to 0 changes it for the caller too.
    UserControl_KeyDown(keyCode, shift);
}

void UserControl::OnKeyPress(int16_t& keyAscii) {
    UserControl_KeyPress(keyAscii);
}

void UserControl::OnKeyUp(int16_t& keyCode, int16_t& shift) {
    UserControl_KeyUp(keyCode, shift);
}

void UserControl::OnResized() {
    // Counted even before initialisation, when the control's code is not yet told of the resize.
    ++resizes_;
    if (initialized_) UserControl_Resize();
}

Ref<Object> UserControl::KeepAlive() {
    // A caller that holds this reference keeps the control from being destroyed while its event
    // code runs, even if that code releases the control.
    return Ref<Object>(this);
}

} // namespace plat
