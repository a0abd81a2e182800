// The filled menu as the screen shows it, in each colour style, against golden pictures:
// a special group with items, a normal group with a header icon, a collapsed group and a
// disabled one, taller than the control so that the scroll bar shows.

#include "menu_fixture.h"

#include "gdi/compose.h"
#include "resources/artwork.h"
#include "support/golden.h"

#include <filesystem>

namespace tavrin::test {
namespace {

// Runs the same test once for each style number from 0 to 2. The number picks the colours that go
// into a property bag, the menu is created from that bag, Fill gives it groups and items through
// late-bound calls, and the composed window is compared with a stored picture. The same number is
// the stored ColorStyle, the index into the colour tables and part of the picture's name, so these
// must stay in step.
class GoldenTest : public SideMenuTest, public ::testing::WithParamInterface<int32_t> {};

void Fill(xpSideMenu& menu) {
    const Variant m = Variant::Missing();
    auto home = ArtworkPicture("TavrinAbout.Image2");
    auto mail = ArtworkPicture("TavrinAbout.Image3");
    // Add takes its arguments by position: caption first, icon third, expanded twelfth and special
    // thirteenth, with a missing value in each place between.
    auto add = [&](const char* caption, bool special, bool expanded, Variant icon) {
        plat::Args args{Variant(caption), m, icon, m, m, m, m, m, m, m, m, Variant(expanded), Variant(special)};
        return plat::RefCast<SideMenuGroup>(
            plat::CObj(plat::Dispatch(Ref<plat::Object>(menu.get_Groups())).Call("Add", args)));
    };
    auto item = [&](SideMenuGroup& g, const char* text, Variant icon) {
        plat::Dispatch(Ref<plat::Object>(g.get_Items())).Call("Add", {Variant(text), m, icon});
    };
    Ref<SideMenuGroup> tasks = add("Systemaufgaben", true, true, m);
    item(*tasks, "Startseite öffnen", Variant(home));
    item(*tasks, "Nachricht &senden", Variant(mail));
    item(*tasks, "Ohne Symbol", m);
    Ref<SideMenuGroup> places = add("Andere Orte", false, true, Variant(home));
    item(*places, "Eigene Dateien", Variant(home));
    item(*places, "Netzwerkumgebung", Variant(mail));
    Ref<SideMenuItem> off = plat::RefCast<SideMenuItem>(
        plat::CObj(plat::Dispatch(Ref<plat::Object>(places->get_Items())).Call("Add", {Variant("Deaktiviert")})));
    off->put_Enabled(false);
    add("Details", false, false, m);
    Ref<SideMenuGroup> more = add("Weitere Aufgaben", false, true, m);
    item(*more, "Eins", m);
    item(*more, "Zwei", m);
    item(*more, "Drei", m);
    // Hover is set on the group directly, so the picture holds the hover look without any pointer
    // movement.
    more->put_MouseHover(true);
    menu.Redraw();
}

TEST_P(GoldenTest, FilledMenu) {
    plat::PropertyBag stored;
    stored.WriteProperty("ColorStyle", GetParam());
    const uint32_t backs[] = {XP_SideMenu_Back_Blue, XP_SideMenu_Back_Silver, XP_SideMenu_Back_Olive};
    // The tables hold unsigned colours; the cast stores them as the signed 32-bit integer that the
    // header colours below use too.
    stored.WriteProperty("BackColor", int32_t(backs[GetParam()]));
    stored.WriteProperty("Font", Variant(Font("Tahoma", 8.25)));
    const uint32_t specialFrom[] = {XP_SideMenu_GroupHeaderSpecial_Blue_From, XP_SideMenu_GroupHeaderSpecial_Silver_From,
                                    XP_SideMenu_GroupHeaderSpecial_Olive_From};
    const uint32_t specialTo[] = {XP_SideMenu_GroupHeaderSpecial_Blue_To, XP_SideMenu_GroupHeaderSpecial_Silver_To,
                                  XP_SideMenu_GroupHeaderSpecial_Olive_To};
    stored.WriteProperty("GroupsHeaderSpecialFrom", int32_t(specialFrom[GetParam()]));
    stored.WriteProperty("GroupsHeaderSpecialTo", int32_t(specialTo[GetParam()]));
    Ref<xpSideMenu> menu = AddMenu(&stored);
    Fill(*menu);
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    EXPECT_EQ(menu->VS.Extender().Tag(), "true");
    // The path starts from this source file, not the working directory: style 2 is compared with
    // golden/menu_style2.png.
    const auto golden = std::filesystem::path(__FILE__).parent_path() / "golden" /
                        ("menu_style" + std::to_string(GetParam()) + ".png");
    testsupport::ExpectGolden(plat::ComposeWindow(menu->hWnd()), golden.string());
}

// A further value needs a fourth entry in each of the three colour tables, or GetParam() indexes
// past their end.
INSTANTIATE_TEST_SUITE_P(ColorStyles, GoldenTest, ::testing::Values(0, 1, 2));

} // namespace
} // namespace tavrin::test
