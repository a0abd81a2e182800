// The side menu's lifecycle: a new instance and a stored one, saving, the designer load,
// the group collection, key events and shut-down.

#include "menu_fixture.h"

#include "automation/class_factory.h"
#include "automation/collection.h"
#include "automation/dispatch.h"
#include "framework/form_loader.h"
#include "framework/hosting.h"
#include "model/SideMenuGroups.h"
#include "support/font_attributes.h"
#include "runtime/basControl.h"
#include "winhelpers/interfaces.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/window_proc.h"
#include "win32/property.h"
#include "win32/window.h"

namespace tavrin::test {
namespace {

using plat::Variant;

// Sites menus on a host form and follows them through creation, loading, saving and termination.
// Values are read back by name through late binding and compared with a table of defaults, with
// the contents of a property bag, or with a form that was written to text and loaded again. Errors
// are expected as recorded reports with a number and a position, not as exceptions. A property on
// the control's window marks a load that ran to its end, and termination removes it.
struct Default {
    const char* name;
    Variant value;
};

// The 23 stored properties but "Font", with their defaults.
const std::vector<Default>& Defaults() {
    // Built once, on the first call. ImageList is not in the table because its default is no
    // object at all, which the tests check with IsNothing instead of a comparison.
    static const std::vector<Default> d = {
        {"ForeColor", int32_t(0)},          {"BackColor", int32_t(0xE39976)},
        {"AutoRedraw", true},               {"Enabled", true},
        {"ColorStyle", int32_t(0)},
        {"Animated", true},                 {"AniSpeed1", int16_t(5)},
        {"AniSpeed2", int16_t(7)},          {"Gradient", int32_t(0)},
        {"GradientColor1", int32_t(0xFF0000)}, {"GradientColor2", int32_t(0xFF0000)},
        {"HotTracking", false},             {"OffsetTop", int32_t(19)},
        {"OffsetLeft", int32_t(12)},        {"OffsetRight", int32_t(16)},
        {"OffsetBottom", int32_t(15)},      {"GroupDistance", int32_t(15)},
        {"GroupsHeaderFrom", int32_t(0xFFFFFF)}, {"GroupsHeaderTo", int32_t(0xF0D2C5)},
        {"GroupsHeaderSpecialFrom", int32_t(0xB24801)}, {"GroupsHeaderSpecialTo", int32_t(0xBC5215)},
    };
    return d;
}

class LifecycleTest : public SideMenuTest {};

TEST_F(LifecycleTest, NewInstanceStartsWithTheDefaultsTheParentsFontAndItsBackground) {
    Ref<xpSideMenu> menu = AddMenu();
    // Late binding lets one loop read the properties by their names. It also covers the names
    // themselves, which the bag uses as keys.
    plat::Dispatch late{Ref<plat::Object>(menu)};
    for (const Default& d : Defaults())
        EXPECT_EQ(plat::Compare(late.Get(d.name), d.value), 0) << d.name;
    EXPECT_TRUE(late.Get("ImageList").IsNothing());

    Ref<plat::StdFont> font = menu->get_Font();
    // ASSERT rather than EXPECT, since the lines below dereference the font.
    ASSERT_TRUE(font);
    EXPECT_NE(font.get(), Host().Font().get()); // a clone, not the form's object
    EXPECT_EQ(font->Name(), "Arial");
    EXPECT_DOUBLE_EQ(font->SizePoints(), 12.0);

    EXPECT_EQ(menu->ScaleWidth(), 258);
    EXPECT_EQ(menu->ScaleHeight(), 364);
    EXPECT_EQ(menu->get_Groups()->Count(), 0);
    // The back colour shows on the surface itself, so the new instance has been painted and not
    // only given its values.
    EXPECT_EQ(menu->Point(100, 200), 0xE39976u);
    EXPECT_EQ(menu->Point(0, 0), 0xE39976u);
    EXPECT_FALSE(menu->Loading());
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(LifecycleTest, WithoutAParentFontTheLabelsTahomaIsTheDefaultAndSavingStoresNothing) {
    // Sited by hand instead of through AddMenu, because the parent object has to be one without a
    // font.
    auto menu = plat::MakeRef<xpSideMenu>();
    plat::SiteOptions options;
    options.name = "Menu";
    options.parentWindow = Host().hWnd();
    options.parentObject = plat::MakeRef<plat::Collection>(); // no "Font" member
    Ref<plat::ControlSite> s = plat::SiteUserControl(menu, options);
    ASSERT_TRUE(menu->get_Font());
    EXPECT_EQ(menu->get_Font()->Name(), "Tahoma");
    EXPECT_DOUBLE_EQ(menu->get_Font()->SizePoints(), 9.75);
    EXPECT_FALSE(menu->get_Font()->Bold());

    plat::PropertyBag bag;
    plat::SaveUserControl(*s, bag);
    // The font cannot be compared with a default here, yet that failure neither stores an entry
    // nor leaves a report.
    EXPECT_TRUE(bag.Contents().empty()); // "Font" fails against the missing parent font
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    // This site was made in the test itself, so the test also has to take it down.
    plat::UnsiteUserControl(*s);
}

TEST_F(LifecycleTest, SavingAnInstanceWithItsDefaultsStoresNothingAndChangesAreStored) {
    Ref<xpSideMenu> menu = AddMenu();
    plat::PropertyBag bag;
    plat::SaveUserControl(*site, bag);
    // A property equal to its default is left out of the bag. The same bag can therefore serve for
    // the second save, with nothing left over from the first.
    EXPECT_TRUE(bag.Contents().empty());

    menu->put_OffsetTop(3);
    menu->put_GroupsHeaderSpecialTo(0x010203);
    menu->putref_Font(plat::MakeRef<plat::StdFont>("Tahoma", 8.0));
    plat::SaveUserControl(*site, bag);
    std::vector<std::string> names;
    for (const auto& e : bag.Contents().Entries()) names.push_back(e.name);
    // The names come in the order in which the control writes them, not in the order of the
    // assignments above, where the font was set last.
    EXPECT_EQ(names, (std::vector<std::string>{"Font", "OffsetTop", "GroupsHeaderSpecialTo"}));
}

TEST_F(LifecycleTest, AnImageListTheBagCannotStoreIsReportedOnceAndCostsNoLaterProperty) {
    Ref<xpSideMenu> menu = AddMenu();
    // The property accepts any such object without complaint; the error comes only when the bag is
    // asked to store it.
    menu->putref_ImageList(plat::MakeRef<plat::Collection>()); // no control of the form
    // Every property written after ImageList, each away from its default.
    const std::vector<Default> later = {
        {"Animated", false},
        {"AniSpeed1", int16_t(3)},
        {"AniSpeed2", int16_t(4)},
        {"Gradient", int32_t(1)},
        {"GradientColor1", int32_t(0x010203)},
        {"GradientColor2", int32_t(0x040506)},
        {"HotTracking", true},
        {"OffsetTop", int32_t(1)},
        {"OffsetLeft", int32_t(2)},
        {"OffsetRight", int32_t(3)},
        {"OffsetBottom", int32_t(4)},
        {"GroupDistance", int32_t(5)},
        {"GroupsHeaderFrom", int32_t(0x070809)},
        {"GroupsHeaderTo", int32_t(0x0A0B0C)},
        {"GroupsHeaderSpecialFrom", int32_t(0x0D0E0F)},
        {"GroupsHeaderSpecialTo", int32_t(0x101112)},
    };
    plat::Dispatch late{Ref<plat::Object>(menu)};
    for (const Default& d : later) late.Put(d.name, d.value);
    menu->put_ForeColor(0x131415); // and one before it
    // Makes sure that the one report expected below comes from the save and not from an
    // assignment.
    ASSERT_EQ(Reports(), std::vector<std::string>{});

    plat::PropertyBag bag;
    plat::SaveUserControl(*site, bag);
    std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // 380 is the runtime's number for an invalid property value.
    EXPECT_NE(reports[0].find("Error no.: 380"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("20/UserControl_WriteProperties"), std::string::npos) << reports[0];
    EXPECT_FALSE(bag.Contents().Find("ImageList"));

    // Loading a second menu from the bag shows that the entries are not only present but usable. A
    // property lost after the failed write would come back with its default and fail the
    // comparison.
    Ref<xpSideMenu> again = AddMenu(&bag, "Again");
    plat::Dispatch loaded{Ref<plat::Object>(again)};
    for (const Default& d : later) EXPECT_EQ(plat::Compare(loaded.Get(d.name), d.value), 0) << d.name;
    EXPECT_EQ(again->get_ForeColor(), 0x131415u);
    EXPECT_TRUE(loaded.Get("ImageList").IsNothing()); // the image list itself is not stored
    EXPECT_EQ(Reports().size(), 1u);
}

using testsupport::FontAttributes;

// In a form in Arial 11 and in a form without font, a menu whose font equals the one it
// takes from its form (for the form without font: the design font) and a menu with a font
// of its own: after the form file every font is back, and groups added later get it.
TEST_F(LifecycleTest, TheFormsFontAndTheMenusFontsSurviveTheFormFile) {
    // Each attribute is moved away from its usual value, so that one dropped on the way through
    // the file shows up in the comparison.
    auto own = Font("Courier New", 13.5);
    own->SetWeight(700);
    own->SetItalic(true);
    own->SetUnderline(true);
    own->SetStrikethrough(true);
    own->SetCharset(2);
    for (bool hasFont : {true, false}) {
        SCOPED_TRACE(hasFont);
        auto saved = plat::MakeRef<plat::Form>();
        saved->SetHasFont(hasFont);
        if (hasFont) saved->SetFont(Font("Arial", 11.0));
        // Finds a menu on a form by its name. A missing control is recorded with EXPECT, since
        // ASSERT can only be used in functions that return void.
        auto menu = [](plat::Form& f, const char* name) {
            plat::Ref<plat::ControlSite> s = f.FindControl(name);
            xpSideMenu* control = s ? dynamic_cast<xpSideMenu*>(s->Control()) : nullptr;
            EXPECT_TRUE(control) << name;
            return Ref<xpSideMenu>(control);
        };
        saved->AddControl(kxpSideMenuProgId, "Same");
        saved->AddControl(kxpSideMenuProgId, "Own");
        menu(*saved, "Own")->putref_Font(own);
        // Kept as strings, so the values can still be compared after the form they came from is
        // unloaded.
        const std::vector<std::string> same = FontAttributes(*menu(*saved, "Same")->get_Font());
        EXPECT_EQ(same[0], hasFont ? "Arial" : "Tahoma");
        // The form goes through its text form and back, so writing and parsing are tested along
        // with the controls' own saving.
        const std::string text = plat::FormatForm(plat::SaveForm(*saved));
        saved->Unload();

        Ref<plat::Form> loaded = plat::LoadForm(plat::ParseForm(text));
        EXPECT_EQ(loaded->HasFont(), hasFont) << text;
        if (hasFont) {
            EXPECT_EQ(FontAttributes(*loaded->Font()), FontAttributes(*Font("Arial", 11.0)));
        }
        EXPECT_EQ(FontAttributes(*menu(*loaded, "Same")->get_Font()), same) << text;
        EXPECT_EQ(FontAttributes(*menu(*loaded, "Own")->get_Font()), FontAttributes(*own)) << text;
        // Added only after the load, to show that the menu hands the restored font on to new
        // groups.
        Ref<SideMenuGroup> group = AddGroup(*menu(*loaded, "Same"), "Later");
        ASSERT_TRUE(group);
        EXPECT_EQ(FontAttributes(*group->get_Font()), same);
        loaded->Unload();
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(LifecycleTest, StoredBagWithSomePropertiesTakesTheDefaultsForTheOthers) {
    // Passing a bag to AddMenu makes the control read its stored properties instead of starting as
    // a new instance.
    plat::PropertyBag stored;
    stored.WriteProperty("BackColor", int32_t(0x123456));
    stored.WriteProperty("OffsetTop", int32_t(3));
    stored.WriteProperty("AniSpeed2", int16_t(-4)); // stored unchecked
    stored.WriteProperty("Font", Variant(plat::MakeRef<plat::StdFont>("Courier New", 10.0)));
    Ref<xpSideMenu> menu = AddMenu(&stored);
    EXPECT_EQ(menu->get_BackColor(), 0x123456u);
    EXPECT_EQ(menu->get_OffsetTop(), 3);
    EXPECT_EQ(menu->get_AniSpeed2(), -4);
    EXPECT_EQ(menu->get_Font()->Name(), "Courier New");
    EXPECT_EQ(menu->get_OffsetLeft(), 12);
    // Not in the bag, so the value comes from the default given when the property is read.
    EXPECT_EQ(menu->get_GroupsHeaderTo(), 0xF0D2C5u);
    EXPECT_TRUE(menu->get_AutoRedraw());
    EXPECT_EQ(menu->Point(100, 200), 0x123456u);
    // The tag and the remembered handle show that the load reached its end; compare the next test,
    // where the tag is missing.
    EXPECT_NE(plat::GetPropA(menu->hWnd(), kControlTagProperty), 0);
    EXPECT_EQ(LastControlhWnd, menu->hWnd());
}

TEST_F(LifecycleTest, AValueThatCannotBeConvertedEndsTheLoadWithTheWindowNotTagged) {
    plat::PropertyBag stored;
    stored.WriteProperty("BackColor", int32_t(1));
    // Text that is no number, placed between a property read before it and one read after it.
    stored.WriteProperty("AniSpeed1", "fast");
    stored.WriteProperty("OffsetTop", int32_t(2));
    Ref<xpSideMenu> menu = AddMenu(&stored);
    std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // 13 is the runtime's type mismatch.
    EXPECT_NE(reports[0].find("Error no.: 13"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("40/UserControl_ReadProperties"), std::string::npos) << reports[0];
    EXPECT_EQ(menu->get_BackColor(), 1u);
    // Neither the stored 2 nor the default 19: the field still has its initial zero, because
    // reading stopped at AniSpeed1.
    EXPECT_EQ(menu->get_OffsetTop(), 0); // the later properties are not read
    // The flag is cleared only by a load that completes, so a menu whose load broke off goes on
    // counting as loading.
    EXPECT_TRUE(menu->Loading());
    EXPECT_EQ(plat::GetPropA(menu->hWnd(), kControlTagProperty), 0);
}

TEST_F(LifecycleTest, UnderSilentErrorOnlyTheUnconvertibleValueIsSkipped) {
    // -1 is True in Automation's terms. With it set, a failing statement is passed over and the
    // load goes on with the next one.
    SilentError = -1;
    plat::PropertyBag stored;
    stored.WriteProperty("AniSpeed1", "fast");
    stored.WriteProperty("OffsetTop", int32_t(2));
    Ref<xpSideMenu> menu = AddMenu(&stored);
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    // The failed assignment leaves the initial 0, not the default of 5, since the default is used
    // only when the entry is missing.
    EXPECT_EQ(menu->get_AniSpeed1(), 0);
    EXPECT_EQ(menu->get_OffsetTop(), 2);
    EXPECT_FALSE(menu->Loading());
    EXPECT_NE(plat::GetPropA(menu->hWnd(), kControlTagProperty), 0);
}

TEST_F(LifecycleTest, GroupsGivesANewWrapperOverOneCollectionEachTime) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroups> a = menu->get_Groups();
    Ref<SideMenuGroups> b = menu->get_Groups();
    // The wrappers differ as objects but share the collection: a group added through either one is
    // counted by both.
    EXPECT_NE(a.get(), b.get());
    plat::Dispatch(Ref<plat::Object>(a)).Call("Add", {Variant("One")});
    plat::Dispatch(Ref<plat::Object>(b)).Call("Add", {Variant("Two")});
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(menu->GroupCollection()->Count(), 2);

    menu->Init(); // a filled menu is emptied
    EXPECT_EQ(menu->get_Groups()->Count(), 0);
    plat::Dispatch(Ref<plat::Object>(menu->get_Groups())).Call("Add", {Variant("Three")});
    // Drops the collection that holds the third group, so the count of 0 below belongs to a fresh
    // one.
    menu->DeInit();
    EXPECT_EQ(menu->get_Groups()->Count(), 0); // created again on demand
}

TEST_F(LifecycleTest, DesignerLoadClearsTheGroupsAndUnloadsTheExtraElements) {
    // Set before the menu is sited, so that the control finds itself in design mode from the
    // start.
    Host().SetAmbientUserMode(false);
    Ref<xpSideMenu> menu = AddMenu();
    plat::Dispatch groups(Ref<plat::Object>(menu->get_Groups()));
    for (const char* caption : {"A", "B", "C"}) groups.Call("Add", {Variant(caption)});
    menu->Redraw();
    // Each group has its own element in both arrays, numbered from 1, so three groups need
    // elements 1 to 3.
    ASSERT_EQ(menu->picGroups.UBound(), 3);
    ASSERT_EQ(menu->picItems.UBound(), 3);

    plat::PropertyBag bag;
    // Called directly on a filled menu, as a repeated load would do. The empty bag makes each
    // property take its default.
    menu->UserControl_ReadProperties(bag);
    EXPECT_EQ(menu->get_Groups()->Count(), 0);
    EXPECT_EQ(menu->picGroups.Count(), 1);
    EXPECT_EQ(menu->picItems.Count(), 1);
    // Element 1 stays although no group uses it any more; only the elements above it are unloaded.
    EXPECT_TRUE(menu->picGroups.Exists(1));
    EXPECT_TRUE(menu->picItems.Exists(1));
}

TEST_F(LifecycleTest, TerminateRemovesTheTagAndReleasesTheGroups) {
    Ref<xpSideMenu> menu = AddMenu();
    plat::Dispatch(Ref<plat::Object>(menu->get_Groups())).Call("Add", {Variant("One")});
    // The handle is kept in a local because the checks after termination still need it.
    const plat::HWND hwnd = menu->hWnd();
    // Without this check, the later one for a missing tag would also pass if the tag had never
    // been set.
    ASSERT_NE(plat::GetPropA(hwnd, kControlTagProperty), 0);
    menu->UserControl_Terminate();
    EXPECT_EQ(plat::GetPropA(hwnd, kControlTagProperty), 0);
    plat::Ref<plat::Object> found;
    // The lookup from a window to its control depends on the tag, so it fails as soon as the tag
    // is gone, although the test still holds the menu.
    EXPECT_FALSE(ControlFromhWnd(hwnd, found));
    EXPECT_EQ(LastControlhWnd, hwnd); // the handle of the last tagged control stays
}

TEST_F(LifecycleTest, WithoutTheWheelControlTheUnhookFailsButTheGroupsAndTheTagStillGo) {
    // The class must be gone before the menu is created, so that the menu ends up without its
    // wheel object.
    ASSERT_TRUE(plat::UnregisterClass(kWheelProgId));
    Ref<xpSideMenu> menu = AddMenu(); // the hook statements fail where errors are ignored
    // Registered again at once, so that later tests find the class. This menu does not gain a
    // wheel object by it.
    RegisterWindowHelperClasses();
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    Ref<SideMenuGroup> group = AddGroup(*menu, "One");
    const plat::HWND hwnd = menu->hWnd();
    menu->UserControl_Terminate();
    std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // 91 is the runtime's number for an object variable that is not set, here from unhooking a
    // wheel object that was never created.
    EXPECT_NE(reports[0].find("Error no.: 91"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("10/UserControl_Terminate"), std::string::npos) << reports[0];
    // The failure is reported but does not end the procedure: the clean-up steps after the unhook
    // still run.
    EXPECT_EQ(plat::GetPropA(hwnd, kControlTagProperty), 0);
    EXPECT_EQ(menu->get_Groups()->Count(), 0); // released: no cycle is left for the leak check
}

TEST_F(LifecycleTest, KeyEventsReachTheHostAndComeBackByReference) {
    Ref<xpSideMenu> menu = AddMenu();
    std::vector<std::string> seen;
    // The handler gets its arguments by reference and overwrites the first one, as a host does to
    // change or cancel a key.
    site->Events().On("KeyPress", [&](plat::Args& args) {
        seen.push_back("KeyPress " + plat::CStr(args[0]));
        args[0] = Variant(int16_t(0));
    });
    site->Events().On("KeyDown", [&](plat::Args& args) {
        seen.push_back("KeyDown " + plat::CStr(args[0]) + " " + plat::CStr(args[1]));
        args[0] = Variant(int16_t(99));
    });
    // Goes through the window procedure, so the path from the message to the event is covered too.
    // The character 'x' arrives as 120.
    EXPECT_EQ(plat::SendMessageA(menu->hWnd(), plat::WM_CHAR, 'x', 0), 0);
    int16_t code = 65, shift = 1;
    // Called directly with variables, so that the handler's change to the key code can be read
    // back afterwards.
    menu->UserControl_KeyDown(code, shift);
    EXPECT_EQ(code, 99);
    // The strings were built before the handlers changed anything, so they hold the original 65
    // and not the 99 that came back.
    EXPECT_EQ(seen, (std::vector<std::string>{"KeyPress 120", "KeyDown 65 1"}));
}

} // namespace
} // namespace tavrin::test
