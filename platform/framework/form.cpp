/*
 * Runs a form from window creation to teardown. Load creates the window and lets the derived class
 * fill it, Show adds activation and the modal loop, and Unload takes the content down again while
 * the object lives on. The window handle is the state they share: zero means not loaded, and a
 * form event can zero it, so it is tested again after such calls. User controls sited on the form
 * are kept in one list, which also answers late-bound lookups by name.
 */
#include "framework/form.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "framework/first_error.h"
#include "framework/property_bag.h"
#include "framework/twips.h"
#include "framework/user_control.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_proc.h"

namespace plat {

namespace detail {
void PrepareThreadState() {
    // Each call reaches the thread-local state of one part of the windows layer.
    (void)IsWindow(0);
    (void)GetCapture();
    (void)KillTimer(0, 0);
    (void)HasPendingMessages();
    (void)CurrentClock();
    (void)TargetOfWindow(0);
}
} // namespace detail

// Builds the table that late-bound callers reach through GetIDOfName and Invoke. The lambdas
// capture this, so the table is tied to this one object. The picture starts as an empty
// StdPicture, because PaintBackground uses it without a null test.
Form::Form() : Placed(4800, 3600), picture_(MakeRef<StdPicture>()) {
    members_
        .Property(
            "Caption", [this] { return Variant(caption_); },
            [this](const Variant& v) { SetCaption(CStr(v)); })
        .Property(
            "Tag", [this] { return Variant(tag_); }, [this](const Variant& v) { SetTag(CStr(v)); })
        .Property(
            "Font", [this] { return Variant(Font()); },
            [this](const Variant& v) { SetFont(CFont(v)); })
        .Property(
            "BackColor", [this] { return Variant(int32_t(BackColor())); },
            [this](const Variant& v) { SetBackColor(OLE_COLOR(CLng(v))); })
        .Property(
            "ForeColor", [this] { return Variant(int32_t(ForeColor())); },
            [this](const Variant& v) { SetForeColor(OLE_COLOR(CLng(v))); })
        .Property("hWnd", [this] { return Variant(int32_t(hwnd_)); })
        .Property("ScaleWidth", [this] { return Variant(ScaleWidth()); })
        .Property("ScaleHeight", [this] { return Variant(ScaleHeight()); })
        .Property(
            "Visible", [this] { return Variant(Visible()); },
            [this](const Variant& v) { CBool(v) ? Show() : Hide(); })
        .Property(
            "Picture", [this] { return Variant(picture_); },
            [this](const Variant& v) { SetPicture(RefCast<StdPicture>(CObj(v))); })
        .Method("Show",
                [this](Args& args) {
                    // A late-bound call with no argument, or with an omitted one, shows the form
                    // modeless.
                    Show(args.empty() || args[0].IsMissing() ? vbModeless : CInt(args[0]));
                    return Variant();
                })
        .Method("Hide", [this](Args&) {
            Hide();
            return Variant();
        });
    AddPlacementMembers(members_);
}

Form::~Form() {
    // Sited controls terminate with the form (Form_Unload does not run here); a failing
    // Terminate has nobody to tell.
    try {
        UnsiteControls().Rethrow();
    } catch (const std::exception&) {
    }
    DestroyTargetWindow(hwnd_);
}

// Takes the controls down in reverse order of siting, so a control goes before those that were
// there when it was added. The caller decides what becomes of the collected error: Unload raises
// it, while a failed Load drops it.
FirstError Form::UnsiteControls() {
    // The list is emptied before the first control goes, so code that runs during the teardown
    // finds no half-removed control by name. The local vector keeps the sites referenced until the
    // loop is done.
    std::vector<Ref<ControlSite>> sited = std::move(controls_);
    controls_.clear();
    FirstError error;
    for (auto it = sited.rbegin(); it != sited.rend(); ++it)
        error.Run([&] { UnsiteUserControl(**it); });
    return error;
}

void Form::Load() {
    // The handle is set before Form_Load runs, so a call from there, such as AddControl, ends here
    // instead of loading twice.
    if (hwnd_) return;
    RECT place{CLng(TwipsToPixels(Left())), CLng(TwipsToPixels(Top())), 0, 0};
    // The edges are the converted left and top plus the converted size, so rounding of the
    // position does not change the size in pixels.
    place.right = place.left + CLng(TwipsToPixels(Width()));
    place.bottom = place.top + CLng(TwipsToPixels(Height()));
    hwnd_ = CreateTargetWindow(0, place, false, caption_);
    try {
        ApplyBorderStyle();
        ApplySurfaceProperties();
        ApplyPointer();
        LoadChildren();
        InitializeComponent();
        Form_Load();
    } catch (...) {
        // Undoes the load in the same order as Unload, but without asking Form_Unload. Failures in
        // these steps are collected and never raised, since the caller needs the error that
        // stopped the load.
        FirstError cleanup = UnsiteControls();
        cleanup.Run([&] { UnloadChildren(); });
        DestroyTargetWindow(hwnd_);
        ResetFormProperties();
        throw; // the error of the load itself
    }
}

void Form::Show(int16_t modal) {
    if (modal != vbModeless && modal != vbModal) Raise(err::InvalidPropertyValue);
    if (modal == vbModal && modalDepth_ > 0)
        Raise(kFormAlreadyModal, "Form already displayed; can't show modally");
    // Form events and the modal loop can release the last outside reference; this one keeps the
    // object alive until Show returns.
    Ref<Form> keep(this);
    Load();
    if (!hwnd_) return; // Form_Load unloaded the form again
    // A form shown modally from another modal form's loop was disabled by that loop; it
    // takes the input now and is disabled again if it is only hidden at the end, until the
    // outer loop ends.
    const bool disabledByOuterLoop = modal == vbModal && !IsWindowEnabled(hwnd_);
    if (disabledByOuterLoop) EnableWindow(hwnd_, TRUE_);
    // Shown in front of the other windows, as the form that is activated.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(hwnd_, SW_SHOW);
    SetFocus(hwnd_);
    Form_Activate();
    // Form_Activate may have unloaded the form, and then there is nothing left to be modal.
    if (modal != vbModal || !hwnd_) return;

    // The thread's other windows take no input until the form is unloaded.
    std::vector<HWND> disabled;
    // Only windows that are enabled now are disabled and remembered. Those an outer modal loop has
    // already disabled stay out of the list, so this loop does not enable them too early.
    for (HWND top : ChildWindows(0)) {
        if (top != hwnd_ && IsWindowEnabled(top)) {
            EnableWindow(top, FALSE_);
            disabled.push_back(top);
        }
    }
    ++modalDepth_;
    // The destructor puts the windows back on each way out, including an exception from the loop
    // or from Unload. Windows destroyed in the meantime are skipped.
    struct Restore {
        Form& form;
        std::vector<HWND>& windows;
        bool disableAgain;
        ~Restore() {
            --form.modalDepth_;
            for (HWND w : windows)
                if (IsWindow(w)) EnableWindow(w, TRUE_);
            if (disableAgain && form.hwnd_) EnableWindow(form.hwnd_, FALSE_);
        }
    } restore{*this, disabled, disabledByOuterLoop};
    if (RunModalLoop([this] { return hwnd_ == 0; }, hwnd_)) return;
    // Nobody can act on the form any more (no input, no timer, a hook gave up): it closes as
    // if dismissed, so that it never stays on screen without being modal; one whose
    // Form_Unload cancels is hidden.
    if (!Unload() && hwnd_) Hide();
}

void Form::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

// Runs Form_Unload first and touches nothing when it cancels. A form that is not loaded counts as
// unloaded and gives true.
bool Form::Unload() {
    if (!hwnd_) return true;
    Ref<Form> keep(this);
    int16_t cancel = 0;
    Form_Unload(cancel);
    // With cancel zero and no window left, Form_Unload has itself brought about the unload, and
    // the result is true.
    if (cancel != 0 || !hwnd_) return cancel == 0;
    FirstError error = UnsiteControls();
    error.Run([&] { UnloadChildren(); });
    DestroyTargetWindow(hwnd_);
    ResetFormProperties();
    // Raised last, so that the window is gone and the properties are reset even when a control
    // failed to terminate.
    error.Rethrow();
    return true;
}

void Form::SetBorderStyle(int16_t style) {
    if (style != vbBSNone && style != vbFixedSingle && style != vbSizable)
        Raise(err::InvalidPropertyValue);
    borderStyle_ = style;
    ApplyBorderStyle();
}

void Form::ApplyBorderStyle() {
    if (!hwnd_) return;
    DWORD style = DWORD(GetWindowLongA(hwnd_, GWL_STYLE));
    // Only the caption bits change here, so vbFixedSingle and vbSizable set the same window style.
    style = borderStyle_ == vbBSNone ? style & ~WS_CAPTION : style | WS_CAPTION;
    SetWindowLongA(hwnd_, GWL_STYLE, LONG(style));
}

// Puts the design properties back to their defaults, so the next load starts from them and not
// from values left by the last run. The name, the class name, the ambient user mode and HasFont
// are not touched here.
void Form::ResetFormProperties() {
    caption_.clear();
    borderStyle_ = vbSizable;
    tag_.clear();
    picture_ = MakeRef<StdPicture>();
    ResetSurfaceProperties();
}

void Form::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (hwnd_) SetWindowTextA(hwnd_, caption_.c_str());
}

void Form::SetPicture(Ref<StdPicture> picture) {
    // A null picture is replaced by an empty one, which keeps picture_ non-null.
    picture_ = picture ? std::move(picture) : MakeRef<StdPicture>();
    Cls();
}

void Form::PaintBackground() {
    if (hwnd_ && picture_->Type() != PictureType::None) PaintPicture(*picture_, 0, 0);
    BackgroundChanged();
}

bool Form::Visible() const {
    return hwnd_ && IsWindowVisible(hwnd_);
}

// Without a window the new place is merely stored; Load reads it when it creates the window.
void Form::PlacementChanged() {
    if (hwnd_)
        MoveWindow(hwnd_, CLng(TwipsToPixels(Left())), CLng(TwipsToPixels(Top())),
                   CLng(TwipsToPixels(Width())), CLng(TwipsToPixels(Height())));
}

bool Form::ContainerUserMode() const {
    if (!userMode_) Raise(kClientSiteNotAvailable, "Client site not available");
    return *userMode_;
}

namespace {
// A control is known by a name that a form file can hold, so that its form can be saved.
void RequireControlName(const std::string& name) {
    if (!IsPropertyName(name)) Raise(err::InvalidCall, "\"" + name + "\" is no valid control name");
}
} // namespace

// Loads the form before looking for a duplicate name, because Form_Load may itself site a control
// of that name.
Ref<ControlSite> Form::AddControl(Ref<UserControl> control, std::string name, PropertyBag* stored,
                                  std::string progId) {
    RequireControlName(name);
    Load();
    if (FindControl(name)) Raise(err::InvalidCall, "A control of that name exists already");
    SiteOptions options;
    options.name = std::move(name);
    options.parentWindow = hwnd_;
    options.parentObject = Ref<Object>(this);
    options.userMode = userMode_;
    options.stored = stored;
    options.progId = std::move(progId);
    Ref<ControlSite> site = SiteUserControl(std::move(control), options);
    // The site joins the list once siting has succeeded, so a control that fails to start leaves
    // no entry behind.
    controls_.push_back(site);
    return site;
}

Ref<ControlSite> Form::AddControl(std::string_view progId, std::string name, PropertyBag* stored) {
    RequireControlName(name); // before the control is made
    Ref<UserControl> control = RefCast<UserControl>(CreateObject(progId));
    if (!control) Raise(err::TypeMismatch, "The object is no user control");
    return AddControl(std::move(control), std::move(name), stored, std::string(progId));
}

bool Form::RemoveControl(ControlSite& site) {
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        if (it->get() == &site) {
            // Keeps the site alive past the erase, which may drop the last other reference. The
            // entry goes first, so code run by the unsiting no longer finds the control.
            Ref<ControlSite> keep = *it;
            controls_.erase(it);
            UnsiteUserControl(*keep);
            return true;
        }
    }
    return false;
}

Ref<ControlSite> Form::FindControl(std::string_view name) const {
    for (const auto& site : controls_)
        if (EqualsNoCase(site->Name(), name)) return site;
    return nullptr;
}

namespace {
// Sited controls are reached by name above the form's own members.
constexpr DispId kControlBase = 0x20000000;
} // namespace

// The form's own members win over a control of the same name. A control's id is its position above
// kControlBase: the third one gets 0x20000002. Ids therefore go with the list as it stands and
// must be looked up again after it changes.
bool Form::GetIDOfName(std::string_view name, DispId& id) const {
    if (!hasFont_ && EqualsNoCase(name, "Font")) return false;
    if (members_.Find(name, id)) return true;
    for (size_t i = 0; i < controls_.size(); ++i) {
        if (EqualsNoCase(controls_[i]->Name(), name)) {
            id = kControlBase + DispId(i);
            return true;
        }
    }
    return false;
}

// A control's id yields the control object itself and takes no arguments; assignment is refused.
// Ids outside the current list go to the form's own members.
Variant Form::Invoke(DispId id, InvokeKind kind, Args& args) {
    if (id >= kControlBase && size_t(id - kControlBase) < controls_.size()) {
        if (kind != InvokeKind::PropertyGet && kind != InvokeKind::Method)
            Raise(err::MemberNotFound);
        if (!args.empty()) Raise(err::WrongArgumentCount);
        return Variant(Ref<Object>(controls_[size_t(id - kControlBase)]));
    }
    return members_.Invoke(id, kind, args);
}

} // namespace plat
