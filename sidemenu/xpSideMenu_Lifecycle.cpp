// How an xpSideMenu starts (new or from its stored bag), saves itself, follows its size
// and shuts down.

#include "sidemenu/xpSideMenu.h"

#include "model/SideMenuGroups.h"
#include "runtime/basControl.h"

namespace tavrin {

namespace {

using plat::Variant;

// The stored properties, in the order they are read and written, with their defaults.
namespace def {
// Each default serves twice: as the fallback when a bag lacks the property, and as the value
// WriteProperty compares against to leave a property out. A menu saved with a default stores
// nothing for it, so changing a constant here also changes how such a menu loads.
constexpr uint32_t ForeColor = 0;
constexpr uint32_t BackColor = 0xE39976;
constexpr bool AutoRedraw = true;
constexpr bool Enabled = true;
constexpr int32_t ColorStyle = cXPBlue;
constexpr bool Animated = true;
constexpr int16_t AniSpeed1 = 5;
constexpr int16_t AniSpeed2 = 7;
constexpr int32_t Gradient = cSideMenuGradientOff;
constexpr uint32_t GradientColor1 = 0xFF0000;
constexpr uint32_t GradientColor2 = 0xFF0000;
constexpr bool HotTracking = false;
constexpr int32_t OffsetTop = 19;
constexpr int32_t OffsetLeft = 12;
constexpr int32_t OffsetRight = 16;
constexpr int32_t OffsetBottom = 15;
constexpr int32_t GroupDistance = 15;
constexpr uint32_t GroupsHeaderFrom = 0xFFFFFF;
constexpr uint32_t GroupsHeaderTo = 0xF0D2C5;
constexpr uint32_t GroupsHeaderSpecialFrom = 0xB24801;
constexpr uint32_t GroupsHeaderSpecialTo = 0xBC5215;
} // namespace def

// Colours go into the bag as signed 32-bit numbers with the same bits. 0xE39976 becomes 14915958,
// while a colour with the top bit set, such as 0x80000005, becomes -2147483643.
Variant ColorValue(uint32_t c) { return Variant(static_cast<int32_t>(c)); }

// The container's font, read late-bound by name (raises when the parent has none).
Variant ParentFont(const plat::Ref<plat::Object>& parent) {
    // Both callers wrap this in IgnoreErrors, so a parent without a font leaves them with the font
    // they already had.
    return plat::Dispatch(parent).Get("Font");
}

// The font a load takes when the bag stores none: the parent's, or the label's design font
// when the parent has none. Saving leaves out a Font equal to it, and only such a Font.
Variant LoadDefaultFont(const plat::Ref<plat::Object>& parent, const plat::Label& label) {
    // The label's font goes in first because an error in the next line skips the assignment and
    // leaves this value standing.
    Variant font(label.Font());
    IgnoreErrors([&] { font = ParentFont(parent); });
    return font;
}

} // namespace

// A new menu takes its defaults by loading from an empty bag, where every read returns its
// fallback. New and stored menus therefore share one start path, including Init, the tag and the
// first drawing.
void xpSideMenu::UserControl_InitProperties() {
    Trap trap(this, "UserControl_InitProperties");
    trap(10, [&] {
        plat::PropertyBag empty;
        UserControl_ReadProperties(empty);
    });
}

// Values go in through the property setters rather than straight into the fields, one trap step
// per property. The names and defaults must match those in UserControl_WriteProperties, or a saved
// value would not come back.
void xpSideMenu::ApplyStoredProperties(plat::PropertyBag& PropBag, Trap& trap) {
    auto read = [&](const char* name, const Variant& fallback) { return PropBag.ReadProperty(name, fallback); };
    // The fallback is the label's font, which UserControl_ReadProperties has just set to the
    // parent's where there is one.
    trap(40, [&] { putref_Font(plat::CFont(read("Font", Variant(lblFont.Font())))); });
    trap(40, [&] { put_ForeColor(plat::ColorFromVariant(read("ForeColor", ColorValue(def::ForeColor)))); });
    trap(40, [&] { put_BackColor(plat::ColorFromVariant(read("BackColor", ColorValue(def::BackColor)))); });
    trap(40, [&] { put_AutoRedraw(plat::CBool(read("AutoRedraw", def::AutoRedraw))); });
    trap(40, [&] { put_Enabled(plat::CBool(read("Enabled", def::Enabled))); });
    // Enumerations are stored as plain 32-bit numbers and cast back here; saving casts them the
    // other way.
    trap(40, [&] { put_ColorStyle(cColorStyle(plat::CLng(read("ColorStyle", def::ColorStyle)))); });
    // With no stored image list the setter receives Nothing.
    trap(40, [&] { putref_ImageList(plat::CObj(read("ImageList", Variant::Nothing()))); });
    trap(40, [&] { put_Animated(plat::CBool(read("Animated", def::Animated))); });
    trap(40, [&] { put_AniSpeed1(plat::CInt(read("AniSpeed1", def::AniSpeed1))); });
    trap(40, [&] { put_AniSpeed2(plat::CInt(read("AniSpeed2", def::AniSpeed2))); });
    trap(40, [&] { put_Gradient(cSideMenuGradient(plat::CLng(read("Gradient", def::Gradient)))); });
    trap(40, [&] {
        put_GradientColor1(plat::ColorFromVariant(read("GradientColor1", ColorValue(def::GradientColor1))));
    });
    trap(40, [&] {
        put_GradientColor2(plat::ColorFromVariant(read("GradientColor2", ColorValue(def::GradientColor2))));
    });
    trap(40, [&] { put_HotTracking(plat::CBool(read("HotTracking", def::HotTracking))); });
    trap(40, [&] { put_OffsetTop(plat::CLng(read("OffsetTop", def::OffsetTop))); });
    trap(40, [&] { put_OffsetLeft(plat::CLng(read("OffsetLeft", def::OffsetLeft))); });
    trap(40, [&] { put_OffsetRight(plat::CLng(read("OffsetRight", def::OffsetRight))); });
    trap(40, [&] { put_OffsetBottom(plat::CLng(read("OffsetBottom", def::OffsetBottom))); });
    trap(40, [&] { put_GroupDistance(plat::CLng(read("GroupDistance", def::GroupDistance))); });
    trap(40, [&] {
        put_GroupsHeaderFrom(plat::ColorFromVariant(read("GroupsHeaderFrom", ColorValue(def::GroupsHeaderFrom))));
    });
    trap(40, [&] {
        put_GroupsHeaderTo(plat::ColorFromVariant(read("GroupsHeaderTo", ColorValue(def::GroupsHeaderTo))));
    });
    trap(40, [&] {
        put_GroupsHeaderSpecialFrom(
            plat::ColorFromVariant(read("GroupsHeaderSpecialFrom", ColorValue(def::GroupsHeaderSpecialFrom))));
    });
    trap(40, [&] {
        put_GroupsHeaderSpecialTo(
            plat::ColorFromVariant(read("GroupsHeaderSpecialTo", ColorValue(def::GroupsHeaderSpecialTo))));
    });
}

// Runs the whole start sequence, for a stored bag as well as for the empty one from
// UserControl_InitProperties.
void xpSideMenu::UserControl_ReadProperties(plat::PropertyBag& PropBag) {
    Trap trap(this, "UserControl_ReadProperties");
    trap(10, [&] {
        pGroupHeaderDefault.Move(0, 0, 111, 21);
        pGroupHeaderSpecial.Move(0, 0, 111, 21);
    });
    // This has to precede ApplyStoredProperties, which falls back on the label's font when the bag
    // holds none.
    trap(20, [&] { IgnoreErrors([&] { lblFont.SetFont(plat::CFont(ParentFont(Parent()))); }); });
    // Loading_ is set while the setters take their values from the bag and cleared before Init and
    // the first Redraw.
    trap(30, [&] { Loading_ = true; });
    ApplyStoredProperties(PropBag, trap);
    trap(50, [&] { Loading_ = false; });
    trap(60, [&] {
        // UserMode is true when the form runs and false in the designer. Only a running menu hooks
        // the mouse wheel; the designer branch clears out groups instead.
        if (Ambient().UserMode()) {
            // The wheel control is given the window to watch before it is enabled. Errors are
            // ignored, so a menu whose wheel cannot be hooked still loads.
            IgnoreErrors([&] { Wheel1.Late().Put("hWndCapture", int32_t(hWnd())); });
            IgnoreErrors([&] { Wheel1.Late().Call("EnableWheel"); });
            // Leaves only this step: Init, the tag and the drawing below still run.
            return;
        }
        IgnoreErrors([&] { get_Groups()->Clear(); });
        // Stays 1 if UBound raises, so the loop below does not run at all.
        int16_t upper = 1;
        IgnoreErrors([&] { upper = picGroups.UBound(); });
        // Elements up to 1 are kept. With an upper bound of 3, elements 2 and 3 are unloaded from
        // both arrays.
        for (int16_t i = 2; i <= upper; ++i) {
            // Each call ignores its own errors, so a missing picItems element does not keep the
            // picGroups element of the same index loaded.
            IgnoreErrors([&] { picGroups(i).SetVisible(false); });
            IgnoreErrors([&] { picItems.Unload(i); });
            IgnoreErrors([&] { picGroups.Unload(i); });
        }
    });
    trap(70, [&] { Init(); });
    // Ties the window handle to this menu, which is how its groups and items find it, until
    // UserControl_Terminate removes the tag.
    trap(80, [&] { TagControl(hWnd(), this, true); });
    trap(90, [&] { CheckHeightScroll(); });
    trap(90, [&] { Redraw(); });
}

void xpSideMenu::UserControl_WriteProperties(plat::PropertyBag& PropBag) {
    Trap trap(this, "UserControl_WriteProperties");
    trap(10, [&] {
        // The default is worked out afresh from the parent rather than taken from a constant. A
        // menu using its parent's font stores none, and so picks up the parent's font again at the
        // next load.
        IgnoreErrors([&] { PropBag.WriteProperty("Font", Variant(Font_), LoadDefaultFont(Parent(), lblFont)); });
    });
    trap(20, [&] {
        PropBag.WriteProperty("ForeColor", ColorValue(ForeColor_), ColorValue(def::ForeColor));
        PropBag.WriteProperty("BackColor", ColorValue(BackColor_), ColorValue(def::BackColor));
        PropBag.WriteProperty("AutoRedraw", AutoRedraw_, def::AutoRedraw);
        PropBag.WriteProperty("Enabled", Enabled_, def::Enabled);
        PropBag.WriteProperty("ColorStyle", int32_t(ColorStyle_), def::ColorStyle);
    });
    // Skipped once a step above has ended the outer trap. The inner trap takes the image list's
    // error, so the outer one can go on to the remaining properties.
    if (trap) {
        // An image list the bag cannot store (an object that is no control of the form) is
        // reported and left out; the properties after it are still written.
        Trap imageList(this, "UserControl_WriteProperties");
        imageList(20, [&] { PropBag.WriteProperty("ImageList", Variant(ImageList_), Variant::Nothing()); });
    }
    trap(20, [&] {
        PropBag.WriteProperty("Animated", Animated_, def::Animated);
        PropBag.WriteProperty("AniSpeed1", AniSpeed1_, def::AniSpeed1);
        PropBag.WriteProperty("AniSpeed2", AniSpeed2_, def::AniSpeed2);
        // From here on the values come from the getters, while the properties above are read from
        // this class's fields.
        PropBag.WriteProperty("Gradient", int32_t(get_Gradient()), def::Gradient);
        PropBag.WriteProperty("GradientColor1", ColorValue(get_GradientColor1()), ColorValue(def::GradientColor1));
        PropBag.WriteProperty("GradientColor2", ColorValue(get_GradientColor2()), ColorValue(def::GradientColor2));
        PropBag.WriteProperty("HotTracking", get_HotTracking(), def::HotTracking);
        PropBag.WriteProperty("OffsetTop", get_OffsetTop(), def::OffsetTop);
        PropBag.WriteProperty("OffsetLeft", get_OffsetLeft(), def::OffsetLeft);
        PropBag.WriteProperty("OffsetRight", get_OffsetRight(), def::OffsetRight);
        PropBag.WriteProperty("OffsetBottom", get_OffsetBottom(), def::OffsetBottom);
        PropBag.WriteProperty("GroupDistance", get_GroupDistance(), def::GroupDistance);
        PropBag.WriteProperty("GroupsHeaderFrom", ColorValue(get_GroupsHeaderFrom()), ColorValue(def::GroupsHeaderFrom));
        PropBag.WriteProperty("GroupsHeaderTo", ColorValue(get_GroupsHeaderTo()), ColorValue(def::GroupsHeaderTo));
        PropBag.WriteProperty("GroupsHeaderSpecialFrom", ColorValue(get_GroupsHeaderSpecialFrom()),
                              ColorValue(def::GroupsHeaderSpecialFrom));
        PropBag.WriteProperty("GroupsHeaderSpecialTo", ColorValue(get_GroupsHeaderSpecialTo()),
                              ColorValue(def::GroupsHeaderSpecialTo));
    });
}

void xpSideMenu::UserControl_Resize() {
    Trap trap(this, "UserControl_Resize");
    trap(10, [&] {
        plat::ControlSite& bar = VS.Extender();
        // Keeps the scroll bar against the right edge at full height: with a ScaleWidth of 258 and
        // a bar 16 wide, its left is 242.
        bar.Move(ScaleWidth() - bar.Width(), 0.0f, bar.Width(), ScaleHeight());
    });
    // Runs after the bar has its new place and before the drawing, the same order as at the end of
    // a load.
    trap(20, [&] { CheckHeightScroll(); });
    trap(30, [&] { Redraw(); });
}

void xpSideMenu::UserControl_Terminate() {
    Trap trap(this, "UserControl_Terminate");
    // Undoes the EnableWheel call of the load. Errors are not ignored here, so a failure goes to
    // the trap and is handled by the branch below.
    trap(10, [&] { Wheel1.Late().Call("DisableWheel"); });
    // The groups are released, and the tag removed (the menu's groups and items then find
    // it closed), even when the wheel could not be unhooked.
    if (trap.ended()) {
        IgnoreErrors([&] { DeInit(); });
        IgnoreErrors([&] { TagControl(hWnd(), this, false); });
        // The cleanup has been done by now, so the normal steps below must not repeat it.
        return;
    }
    // DeInit comes before the tag is removed, in the same order as in the branch above.
    trap(20, [&] { DeInit(); });
    trap(30, [&] { TagControl(hWnd(), this, false); });
}

} // namespace tavrin
