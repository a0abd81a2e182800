// xpVScroll: properties with their validation, persistence and the value geometry (thumb
// height, travel per value unit, value read back from the thumb).

#include "scrollbar/xpVScroll.h"

#include "automation/class_factory.h"
#include "framework/msg_box.h"
#include "runtime/App.h"

namespace tavrin {

namespace {

// Message boxes without a title of their own show the library's name.
const plat::AppMsgBox& MsgBox() {
    // Built on the first message and kept for later ones.
    static const plat::AppMsgBox box{std::string(kLibraryName)};
    return box;
}

// The About dialog's class; it registers itself once it exists.
constexpr std::string_view kAboutProgId = "TavrinSideMenu.TavrinAbout";
constexpr int16_t vbModal = 1;

} // namespace

// Maps the names that late-bound containers use to the getters and puts, so a call by name passes
// the same checks as a direct one. The table is built once, on first use.
const plat::DispatchTable<xpVScroll>& xpVScroll::Table() {
    static const plat::DispatchTable<xpVScroll> table =
        plat::Bind<xpVScroll>(xpVScrollInterface())
            .Get("Min", &xpVScroll::get_Min)
            .Put("Min", &xpVScroll::put_Min)
            .Get("Max", &xpVScroll::get_Max)
            .Put("Max", &xpVScroll::put_Max)
            .Get("Value", &xpVScroll::get_Value)
            .Put("Value", &xpVScroll::put_Value)
            .Get("Gradient", &xpVScroll::get_Gradient)
            .Put("Gradient", &xpVScroll::put_Gradient)
            .Get("ColorStyle", &xpVScroll::get_ColorStyle)
            .Put("ColorStyle", &xpVScroll::put_ColorStyle)
            .Get("ActiveScrolling", &xpVScroll::get_ActiveScrolling)
            .Put("ActiveScrolling", &xpVScroll::put_ActiveScrolling)
            .Get("SmallChange", &xpVScroll::get_SmallChange)
            .Put("SmallChange", &xpVScroll::put_SmallChange)
            .Get("LargeChange", &xpVScroll::get_LargeChange)
            .Put("LargeChange", &xpVScroll::put_LargeChange)
            .Get("Enabled", &xpVScroll::get_Enabled)
            .Put("Enabled", &xpVScroll::put_Enabled)
            .Method("About", &xpVScroll::About);
    return table;
}

// Places the parts for a bar of 17 by 200: the lower arrow starts at 200 - 17 = 183 and the thumb
// directly below the upper arrow, at 17. The event names must match those the parts raise, since
// the handlers are connected by string.
xpVScroll::xpVScroll() {
    SetDesignSize(17, 200);
    VBtnUp1.SetDesignPlace(0, 0);
    VBtnDown1.SetDesignPlace(0, 183);
    VScrollBar1.SetDesignPlace(1, 17, 16, 40);
    VScrollBar1.On("MouseDown", &xpVScroll::VScrollBar1_MouseDown);
    VScrollBar1.On("MouseMove", &xpVScroll::VScrollBar1_MouseMove);
    VScrollBar1.On("MouseUp", &xpVScroll::VScrollBar1_MouseUp);
    VBtnUp1.On("ValueUp", &xpVScroll::VBtnUp1_ValueUp);
    VBtnDown1.On("ValueDown", &xpVScroll::VBtnDown1_ValueDown);
}

float xpVScroll::UpHeight() const {
    return VBtnUp1.Extender().Height();
}
float xpVScroll::DownHeight() const {
    return VBtnDown1.Extender().Height();
}

// Keeps Min <= Max, which ClampValue and put_Value rely on; Min equal to Max is accepted. A
// refused value changes nothing and sends no notification. With Value 10 and Max 100, a new Min of
// 20 also lifts Value to 20.
void xpVScroll::put_Min(int32_t v) {
    Trap trap(this, "Min");
    // A return inside a step leaves only that step's lambda, so the refusal is carried out through
    // this flag.
    bool refused = false;
    trap(10, [&] {
        if (v > Max_) {
            MsgBox()("Min darf nicht größer sein als Max!", plat::vbCritical);
            refused = true;
        }
    });
    if (refused) return;
    trap(20, [&] { Min_ = v; });
    trap(30, [&] { PropertyChanged("Min"); });
    trap(40, [&] { ÜberprüfeHeight(); });
    trap(50, [&] { ClampValue(); });
    trap(60, [&] { Redraw(); });
}

// Mirrors put_Min. The thumb's height is computed from Max, so it is set again before Value is
// clamped and the bar redrawn: lowering Max from 100 to 50 makes a thumb above its minimum height
// 50 pixels taller.
void xpVScroll::put_Max(int32_t v) {
    Trap trap(this, "Max");
    bool refused = false;
    trap(10, [&] {
        if (v < Min_) {
            MsgBox()("Max darf nicht kleiner sein als Min!", plat::vbCritical);
            refused = true;
        }
    });
    if (refused) return;
    trap(20, [&] { Max_ = v; });
    trap(30, [&] { PropertyChanged("Max"); });
    trap(40, [&] { ÜberprüfeHeight(); });
    trap(50, [&] { ClampValue(); });
    trap(60, [&] { Redraw(); });
}

// A range that shrinks below Value takes Value with it, so that the thumb stays on the
// track and the container reads an offset inside the range.
void xpVScroll::ClampValue() {
    int32_t v = Value_;
    if (v < Min_) v = Min_;
    if (v > Max_) v = Max_;
    if (v == Value_) return;
    // Written directly rather than through put_Value, because both callers redraw as their own
    // last step. An unchanged Value has already returned above and sends no notification.
    Value_ = v;
    PropertyChanged("Value");
}

// Out-of-range input is clamped silently, unlike in put_Min and put_Max: with a range of 0 to 100,
// 130 is stored as 100. The notification and the redraw follow even when the value stays the same.
void xpVScroll::put_Value(int32_t v) {
    Trap trap(this, "Value");
    trap(10, [&] {
        if (v < Min_) v = Min_;
        if (v > Max_) v = Max_;
    });
    trap(20, [&] { Value_ = v; });
    trap(30, [&] { PropertyChanged("Value"); });
    trap(40, [&] { Redraw(); });
}

void xpVScroll::put_Gradient(bool v) {
    Trap trap(this, "Gradient");
    trap(10, [&] { Gradient_ = v; });
    trap(20, [&] { PropertyChanged("Gradient"); });
    trap(30, [&] { Redraw(); });
}

void xpVScroll::put_ColorStyle(int32_t v) {
    Trap trap(this, "ColorStyle");
    trap(10, [&] { ColorStyle_ = v; });
    trap(20, [&] { PropertyChanged("ColorStyle"); });
    // The three parts hold their own copy of the style and repaint on each put; the value is
    // passed on without a range test.
    trap(30, [&] { VScrollBar1->put_C(v); });
    trap(40, [&] { VBtnUp1->put_C(v); });
    trap(50, [&] { VBtnDown1->put_C(v); });
    trap(60, [&] { Redraw(); });
}

void xpVScroll::put_ActiveScrolling(bool v) {
    Trap trap(this, "ActiveScrolling");
    trap(10, [&] { ActiveScrolling_ = v; });
    trap(20, [&] { PropertyChanged("ActiveScrolling"); });
    trap(30, [&] { Redraw(); });
}

void xpVScroll::put_SmallChange(int32_t v) {
    Trap trap(this, "SmallChange");
    trap(10, [&] { SmallChange_ = v; });
    trap(20, [&] { PropertyChanged("SmallChange"); });
}

void xpVScroll::put_LargeChange(int32_t v) {
    Trap trap(this, "LargeChange");
    trap(10, [&] { LargeChange_ = v; });
    trap(20, [&] { PropertyChanged("LargeChange"); });
}

void xpVScroll::put_Enabled(bool v) {
    Trap trap(this, "Enabled");
    trap(10, [&] { Enabled_ = v; });
    trap(20, [&] { SetEnabled(v); });
    // A disabled bar takes no input: a track press, an arrow's repeat or a thumb drag in
    // progress ends here (its release would be dropped), and a part that holds the capture
    // for its press or hover gives it up, so that no further press reaches it past the
    // disabled window. Before the parts' own puts, which paint their disabled look.
    trap(30, [&] {
        // Leaves only this step when the bar is being enabled; the puts below still run.
        if (v) return;
        Dragging_ = false;
        TrackPressed_ = false;
        TrackDirection_ = 0;
        VScrollBar1->DropInput();
        VBtnUp1->DropInput();
        VBtnDown1->DropInput();
    });
    trap(40, [&] { VScrollBar1->put_En(v); });
    // A disabled bar shows no thumb at all, whereas its arrows stay visible.
    trap(50, [&] { VScrollBar1.Extender().SetVisible(v); });
    trap(60, [&] { VBtnUp1->put_En(v); });
    trap(70, [&] { VBtnDown1->put_En(v); });
    trap(80, [&] { PropertyChanged("Enabled"); });
    trap(90, [&] { Redraw(); });
}

void xpVScroll::About() {
    Trap trap(this, "About");
    trap(10, [&] {
        plat::Dispatch(plat::CreateObject(kAboutProgId)).Call("Show", {plat::Variant(vbModal)});
    });
}

// Gives the thumb what is left after one pixel per unit of Max and both arrows. A bar of 200 with
// arrows of 17 and Max 100 yields 200 - 100 - 34 = 66. With Max 200 the result is -34:
// ThumbHeight_ keeps that figure while the thumb itself gets 8.
void xpVScroll::ÜberprüfeHeight() {
    Trap trap(this, "ÜberprüfeHeight");
    trap(10, [&] {
        double h = double(Extender().Height()) - Max_ - UpHeight() - DownHeight();
        ThumbHeight_ = plat::CSng(plat::Variant(h));
    });
    trap(20, [&] { VScrollBar1.Extender().SetHeight(ThumbHeight_ <= 8 ? 8.0f : ThumbHeight_); });
}

// Divides the free track by the range. For a bar of 200, arrows of 17 and a thumb of 66, the
// travel is 166 - 66 = 100, so a range of 0 to 100 gives 1 pixel per unit. With the thumb at 8 and
// a range of 0 to 200 it is 158 / 200 = 0.79.
double xpVScroll::GetIMX() {
    Trap trap(this, "GetIMX");
    double result = 0;
    double travel = 0;
    trap(10, [&] {
        float inner = plat::CSng(plat::Variant(double(ScaleHeight()) - UpHeight()));
        float track = plat::CSng(plat::Variant(double(inner) - DownHeight()));
        travel = double(track) - VScrollBar1.Extender().Height();
    });
    trap(20, [&] {
        // With Min equal to Max the divisor is 1 and the whole travel is returned. Otherwise the
        // difference is taken in double, as two int32_t limits can lie further apart than an
        // int32_t holds; CLng then fails and result stays 0.
        if (Max_ != Min_)
            result = travel / plat::CLng(double(Max_) - double(Min_));
        else
            result = travel / 1;
    });
    return result;
}

// Reverses the value-to-position mapping: with the upper arrow 17 high, IMX_ 1 and Min 0, a thumb
// whose top is at 67 gives (67 - 17) / 1 + 0 = 50.
void xpVScroll::ÜberprüfeValue() {
    Trap trap(this, "ÜberprüfeValue");
    int32_t v = 0;
    bool changed = false;
    trap(10, [&] { IMX_ = GetIMX(); });
    trap(20, [&] {
        // A floating-point division by zero would yield infinity or NaN instead of an error, so
        // the error is raised by hand. IMX_ is 0 when the thumb fills the track or the range
        // overflowed.
        if (IMX_ == 0) plat::Raise(plat::err::DivisionByZero);
        v = plat::CLng((double(VScrollBar1.Extender().Top()) - UpHeight()) / IMX_ + Min_);
    });
    trap(30, [&] {
        // Clamped before the comparison below; otherwise a thumb past the end of the track would
        // count as a change although Value already sits at its limit.
        if (v > Max_)
            v = Max_;
        else if (v < Min_)
            v = Min_;
    });
    trap(40, [&] {
        // Has to be read before put_Value overwrites Value_.
        changed = v != Value_;
        put_Value(v);
    });
    trap(50, [&] {
        // Raised after the put, so a handler that reads Value gets the new one.
        if (changed) RaiseEvent("Scroll");
    });
}

// Sets up a new bar through the puts, so the parts receive style and enabled state too. Min goes
// first and is accepted because Max still holds 0; the range is in place before Value. The
// defaults here match those in UserControl_ReadProperties.
void xpVScroll::UserControl_InitProperties() {
    Trap trap(this, "UserControl_InitProperties");
    trap(10, [&] { put_Min(0); });
    trap(20, [&] { put_Max(100); });
    trap(30, [&] { put_Value(0); });
    trap(40, [&] { put_Gradient(true); });
    trap(50, [&] { put_ColorStyle(0); });
    trap(60, [&] { put_ActiveScrolling(true); });
    trap(70, [&] { put_LargeChange(1); });
    trap(80, [&] { put_SmallChange(1); });
    trap(90, [&] {
        TrackPressed_ = false;
        TrackDirection_ = 0;
    });
    trap(100, [&] { put_Enabled(true); });
    trap(110, [&] { LayoutChildren(); });
}

void xpVScroll::UserControl_ReadProperties(plat::PropertyBag& PropBag) {
    Trap trap(this, "UserControl_ReadProperties");
    auto readLong = [&](const char* name, int16_t def) {
        return plat::CLng(PropBag.ReadProperty(name, plat::Variant(def)));
    };
    auto readBool = [&](const char* name, bool def) {
        return plat::CBool(PropBag.ReadProperty(name, plat::Variant(def)));
    };
    // A stored Min above 0 would be refused while Max still holds its initial 0: such a
    // bag gets its Max first, so that a valid stored range loads as it was saved.
    bool maxFirst = false;
    trap(10, [&] {
        int32_t min = readLong("Min", 0);
        // For a stored range of 50 to 100, 50 > 0 holds, so Max becomes 100 before Min becomes 50.
        // A negative range needs the opposite order: for -50 to -10, Min goes first, since a Max
        // of -10 would be refused while Min is 0.
        maxFirst = min > Max_;
        if (maxFirst) put_Max(readLong("Max", 100));
        put_Min(min);
    });
    trap(20, [&] {
        if (!maxFirst) put_Max(readLong("Max", 100));
    });
    // Must follow both limits: a stored Value of 80 would be clamped to 0 while Max is still 0.
    trap(30, [&] { put_Value(readLong("Value", 0)); });
    trap(40, [&] { put_Gradient(readBool("Gradient", true)); });
    trap(50, [&] { put_ColorStyle(readLong("ColorStyle", 0)); });
    trap(60, [&] { put_ActiveScrolling(readBool("ActiveScrolling", true)); });
    trap(70, [&] { put_LargeChange(readLong("LargeChange", 1)); });
    trap(80, [&] { put_SmallChange(readLong("SmallChange", 1)); });
    trap(90, [&] { put_Enabled(readBool("Enabled", true)); });
}

// The defaults given here must equal those in UserControl_ReadProperties. A property bag may leave
// out a value that equals its default, and reading then supplies the reader's default in its
// place.
void xpVScroll::UserControl_WriteProperties(plat::PropertyBag& PropBag) {
    Trap trap(this, "UserControl_WriteProperties");
    using plat::Variant;
    trap(10, [&] { PropBag.WriteProperty("Min", Variant(get_Min()), Variant(int16_t(0))); });
    trap(20, [&] { PropBag.WriteProperty("Max", Variant(get_Max()), Variant(int16_t(100))); });
    trap(30, [&] { PropBag.WriteProperty("Value", Variant(get_Value()), Variant(int16_t(0))); });
    trap(40, [&] { PropBag.WriteProperty("Gradient", Variant(get_Gradient()), Variant(true)); });
    trap(50, [&] {
        PropBag.WriteProperty("ColorStyle", Variant(get_ColorStyle()), Variant(int16_t(0)));
    });
    trap(60, [&] {
        PropBag.WriteProperty("ActiveScrolling", Variant(get_ActiveScrolling()), Variant(true));
    });
    trap(70, [&] {
        PropBag.WriteProperty("LargeChange", Variant(get_LargeChange()), Variant(int16_t(1)));
    });
    trap(80, [&] {
        PropBag.WriteProperty("SmallChange", Variant(get_SmallChange()), Variant(int16_t(1)));
    });
    trap(90, [&] { PropBag.WriteProperty("Enabled", Variant(get_Enabled()), Variant(true)); });
}

// Ties each ProgID to its own class id and to a factory that makes a new, separately counted
// object per call. A further class needs an id that none of these four uses.
void RegisterScrollBarClasses() {
    plat::RegisterClass(std::string(kxpVScrollProgId),
                        plat::Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0100}"),
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<xpVScroll>()); });
    plat::RegisterClass(std::string(kVScrollBarProgId),
                        plat::Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0200}"),
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<VScrollBar>()); });
    plat::RegisterClass(std::string(kVBtnUpProgId),
                        plat::Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0300}"),
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<VBtnUp>()); });
    plat::RegisterClass(std::string(kVBtnDownProgId),
                        plat::Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0400}"),
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<VBtnDown>()); });
}

namespace {
// The classes are there as soon as the library is loaded.
const bool kRegistered = (RegisterScrollBarClasses(), true);
} // namespace

} // namespace tavrin
