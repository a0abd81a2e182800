// The 23 public properties of xpSideMenu. Every put stores its value unchecked, reports the
// change under the property's name (also for an equal value) and redraws by its rule.

#include "sidemenu/xpSideMenu.h"

#include "runtime/basSideMenu.h"

namespace tavrin {

// The step reads the field into a local that starts value-initialised, so what is returned is
// defined even if the step does not get as far as the assignment: 0, false, or an empty Ref for
// the object properties. V is deduced from the field, and each getter below has that same type as
// its return type.
template <class V> V xpSideMenu::GetProperty(std::string_view name, const V& field) {
    Trap trap(this, name);
    V result{};
    trap(10, [&] { result = field; });
    return result;
}

// The store comes first because the later steps read the fields it writes: step 20 sends the new
// ColorStyle_, and step 50 draws from the new state. The conditions are tested inside the steps,
// so all five steps go through the trap on every put, including those that turn out to do nothing.
template <class Store>
void xpSideMenu::PutProperty(std::string_view name, SideEffect effect, Redraws redraw, Store&& store) {
    Trap trap(this, name);
    trap(10, store);
    trap(20, [&] {
        // Late-bound put by member name, with the enum passed as a plain 32-bit integer. It does
        // not depend on AutoRedraw_, so the scroll bar gets its style even while drawing is held
        // back.
        if (effect == SideEffect::ScrollBarStyle) VS.Late().Put("ColorStyle", int32_t(ColorStyle_));
    });
    trap(30, [&] { PropertyChanged(name); });
    trap(40, [&] {
        // Runs before the Redraw of step 50 and regardless of AutoRedraw_. With AutoRedraw_ false,
        // a put of GroupsHeaderFrom still calls DrawGroupHeader, and only Redraw is left out.
        if (effect == SideEffect::HeaderBuffers) DrawGroupHeader();
    });
    trap(50, [&] {
        if (redraw == Redraws::IfAutoRedraw && AutoRedraw_) Redraw();
    });
}

// V is deduced from the field and from the value, so the two must have exactly the same type or
// the call does not compile. The lambda holds references to both, which is sound because
// PutProperty runs it before returning. Note the parameter order: redraw precedes effect here,
// while PutProperty takes effect first.
template <class V>
void xpSideMenu::PutValue(std::string_view name, V& field, const V& value, Redraws redraw,
                          SideEffect effect) {
    PutProperty(name, effect, redraw, [&] { field = value; });
}

plat::Ref<plat::StdFont> xpSideMenu::get_Font() { return GetProperty("Font", Font_); }
void xpSideMenu::putref_Font(const plat::Ref<plat::StdFont>& value) {
    // Font_ receives the result of CloneFont, not the caller's reference, which is why this put
    // passes its own store step instead of using PutValue. The cloning happens inside step 10,
    // under the same trap as a plain assignment.
    PutProperty("Font", SideEffect::None, Redraws::IfAutoRedraw, [&] { Font_ = CloneFont(value); });
}

uint32_t xpSideMenu::get_ForeColor() { return GetProperty("ForeColor", ForeColor_); }
void xpSideMenu::put_ForeColor(uint32_t value) {
    PutValue("ForeColor", ForeColor_, value, Redraws::IfAutoRedraw);
}

uint32_t xpSideMenu::get_BackColor() { return GetProperty("BackColor", BackColor_); }
void xpSideMenu::put_BackColor(uint32_t value) {
    PutValue("BackColor", BackColor_, value, Redraws::IfAutoRedraw);
}

uint32_t xpSideMenu::get_GroupsHeaderFrom() { return GetProperty("GroupsHeaderFrom", GroupsHeaderFrom_); }
void xpSideMenu::put_GroupsHeaderFrom(uint32_t value) {
    PutValue("GroupsHeaderFrom", GroupsHeaderFrom_, value, Redraws::IfAutoRedraw, SideEffect::HeaderBuffers);
}

uint32_t xpSideMenu::get_GroupsHeaderTo() { return GetProperty("GroupsHeaderTo", GroupsHeaderTo_); }
void xpSideMenu::put_GroupsHeaderTo(uint32_t value) {
    PutValue("GroupsHeaderTo", GroupsHeaderTo_, value, Redraws::IfAutoRedraw, SideEffect::HeaderBuffers);
}

uint32_t xpSideMenu::get_GroupsHeaderSpecialFrom() {
    return GetProperty("GroupsHeaderSpecialFrom", GroupsHeaderSpecialFrom_);
}
void xpSideMenu::put_GroupsHeaderSpecialFrom(uint32_t value) {
    PutValue("GroupsHeaderSpecialFrom", GroupsHeaderSpecialFrom_, value, Redraws::IfAutoRedraw, SideEffect::HeaderBuffers);
}

uint32_t xpSideMenu::get_GroupsHeaderSpecialTo() {
    return GetProperty("GroupsHeaderSpecialTo", GroupsHeaderSpecialTo_);
}
void xpSideMenu::put_GroupsHeaderSpecialTo(uint32_t value) {
    PutValue("GroupsHeaderSpecialTo", GroupsHeaderSpecialTo_, value, Redraws::IfAutoRedraw, SideEffect::HeaderBuffers);
}

bool xpSideMenu::get_AutoRedraw() { return GetProperty("AutoRedraw", AutoRedraw_); }
void xpSideMenu::put_AutoRedraw(bool value) {
    // Switched on, it recomputes the heights and redraws; switched off, it does neither.
    Trap trap(this, "AutoRedraw");
    // These steps are written out because PutProperty has no place for CheckHeightScroll, which
    // must come before Redraw so that the drawing uses the new heights. The last two steps share
    // the number 50.
    trap(10, [&] { AutoRedraw_ = value; });
    trap(30, [&] { PropertyChanged("AutoRedraw"); });
    trap(50, [&] {
        if (value) CheckHeightScroll();
    });
    trap(50, [&] {
        if (value) Redraw();
    });
}

bool xpSideMenu::get_Enabled() { return GetProperty("Enabled", Enabled_); }
void xpSideMenu::put_Enabled(bool value) {
    PutValue("Enabled", Enabled_, value, Redraws::IfAutoRedraw);
}

plat::Ref<plat::Object> xpSideMenu::get_ImageList() { return GetProperty("ImageList", ImageList_); }
void xpSideMenu::putref_ImageList(const plat::Ref<plat::Object>& value) {
    // The reference itself is stored, with no clone as for the font. Redraws::Never means that
    // this put calls no Redraw even with AutoRedraw_ on.
    PutValue("ImageList", ImageList_, value, Redraws::Never);
}

cColorStyle xpSideMenu::get_ColorStyle() { return GetProperty("ColorStyle", ColorStyle_); }
void xpSideMenu::put_ColorStyle(cColorStyle value) {
    PutValue("ColorStyle", ColorStyle_, value, Redraws::IfAutoRedraw, SideEffect::ScrollBarStyle);
}

bool xpSideMenu::get_HotTracking() { return GetProperty("HotTracking", HotTracking_); }
void xpSideMenu::put_HotTracking(bool value) {
    PutValue("HotTracking", HotTracking_, value, Redraws::Never);
}

bool xpSideMenu::get_Animated() { return GetProperty("Animated", Animated_); }
void xpSideMenu::put_Animated(bool value) { PutValue("Animated", Animated_, value, Redraws::Never); }

int16_t xpSideMenu::get_AniSpeed1() { return GetProperty("AniSpeed1", AniSpeed1_); }
void xpSideMenu::put_AniSpeed1(int16_t value) {
    PutValue("AniSpeed1", AniSpeed1_, value, Redraws::Never);
}

int16_t xpSideMenu::get_AniSpeed2() { return GetProperty("AniSpeed2", AniSpeed2_); }
void xpSideMenu::put_AniSpeed2(int16_t value) {
    PutValue("AniSpeed2", AniSpeed2_, value, Redraws::Never);
}

int32_t xpSideMenu::get_OffsetTop() { return GetProperty("OffsetTop", OffsetTop_); }
void xpSideMenu::put_OffsetTop(int32_t value) {
    // With AutoRedraw_ on, setting the four offsets one after another redraws four times.
    // Switching AutoRedraw off first and on again afterwards gives one CheckHeightScroll and one
    // Redraw for the whole group.
    PutValue("OffsetTop", OffsetTop_, value, Redraws::IfAutoRedraw);
}

int32_t xpSideMenu::get_OffsetLeft() { return GetProperty("OffsetLeft", OffsetLeft_); }
void xpSideMenu::put_OffsetLeft(int32_t value) {
    PutValue("OffsetLeft", OffsetLeft_, value, Redraws::IfAutoRedraw);
}

int32_t xpSideMenu::get_OffsetRight() { return GetProperty("OffsetRight", OffsetRight_); }
void xpSideMenu::put_OffsetRight(int32_t value) {
    PutValue("OffsetRight", OffsetRight_, value, Redraws::IfAutoRedraw);
}

int32_t xpSideMenu::get_OffsetBottom() { return GetProperty("OffsetBottom", OffsetBottom_); }
void xpSideMenu::put_OffsetBottom(int32_t value) {
    PutValue("OffsetBottom", OffsetBottom_, value, Redraws::IfAutoRedraw);
}

int32_t xpSideMenu::get_GroupDistance() { return GetProperty("GroupDistance", GroupDistance_); }
void xpSideMenu::put_GroupDistance(int32_t value) {
    PutValue("GroupDistance", GroupDistance_, value, Redraws::IfAutoRedraw);
}

cSideMenuGradient xpSideMenu::get_Gradient() { return GetProperty("Gradient", Gradient_); }
void xpSideMenu::put_Gradient(cSideMenuGradient value) {
    PutValue("Gradient", Gradient_, value, Redraws::IfAutoRedraw);
}

uint32_t xpSideMenu::get_GradientColor1() { return GetProperty("GradientColor1", GradientColor1_); }
void xpSideMenu::put_GradientColor1(uint32_t value) {
    PutValue("GradientColor1", GradientColor1_, value, Redraws::IfAutoRedraw);
}

uint32_t xpSideMenu::get_GradientColor2() { return GetProperty("GradientColor2", GradientColor2_); }
void xpSideMenu::put_GradientColor2(uint32_t value) {
    PutValue("GradientColor2", GradientColor2_, value, Redraws::IfAutoRedraw);
}

} // namespace tavrin
