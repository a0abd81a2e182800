/*
 * Checks the description of the type library that TavrinTypeLib() returns: its identity and class
 * flags, the dispatch ids of its members, its text listing and the parameters of the two Add
 * methods. The tests only read that description, so their order does not matter and no control is
 * created. Single members are looked up by name in their interface description, while the listing
 * test renders the whole library as text and searches it for fragments.
 */
#include "runtime/typelib.h"

#include <gtest/gtest.h>

using namespace tavrin;

TEST(TypeLib, IdentifiesTheLibraryAndItsClasses) {
    const auto& lib = TavrinTypeLib();
    EXPECT_EQ(lib.name, "TavrinSideMenu");
    EXPECT_EQ(lib.major, 6);
    EXPECT_EQ(lib.minor, 5);
    EXPECT_EQ(lib.lcid, 1033u);
    EXPECT_EQ(lib.coclasses.size(), 7u);
    EXPECT_EQ(lib.enums.size(), 6u);
    const auto* menu = lib.FindClass("xpsidemenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Has(plat::coclass::Control));
    // Compares addresses: the class has to refer to the very object xpSideMenuEvents() returns,
    // and an equal copy would fail.
    EXPECT_EQ(menu->eventInterface, &xpSideMenuEvents());
    EXPECT_TRUE(lib.FindClass("SideMenuGroup")->Has(plat::coclass::NonCreatable));
    EXPECT_TRUE(lib.FindClass("Error")->Has(plat::coclass::AppObject));
}

TEST(TypeLib, MembersKeepTheirDispIds) {
    struct Case {
        const plat::InterfaceInfo& info;
        const char* name;
        plat::DispId id;
    } cases[] = {
        {xpSideMenuInterface(), "About", -552},
        {xpSideMenuInterface(), "GradientColor2", 0x68030000},
        {xpSideMenuInterface(), "GroupsHeaderFrom", 0x6803002E},
        {xpSideMenuInterface(), "Redraw", 0x60030025},
        {SideMenuGroupsInterface(), "Group", 0},
        {SideMenuGroupsInterface(), "Exist", 0x60030006},
        {SideMenuGroupInterface(), "Items", 0},
        {SideMenuGroupInterface(), "HeaderPicture", 0x6803001D},
        {SideMenuItemsInterface(), "Item", 0},
        {SpEvInterface(), "MouseButtonPressed", 0x60030009},
        {xpSideMenuEvents(), "KeyUp", 19},
    };
    // Clients bound at compile time hold the number and not the name, so a changed id breaks them
    // even while the name still resolves.
    for (const auto& c : cases) EXPECT_EQ(c.info.IdOfName(c.name), c.id) << c.name;
}

TEST(TypeLib, ListingShowsHelpStringsAndEvents) {
    // The fragments have to match byte for byte, umlaut included, so this source and the library's
    // help strings need the same encoding.
    const std::string listing = plat::FormatTypeLib(TavrinTypeLib());
    for (const char* part : {"TavrinSideMenu", "__xpSideMenu", "bestimmt die Hintergrundfarbe",
                             "wird ausgelöst, wenn die Maustaste losgelasen wird",
                             "XP_SideMenu_GroupHeaderSpecial_Olive_To", "sCaption"})
        EXPECT_NE(listing.find(part), std::string::npos) << part;
}

// The arguments of both Add methods as listed: "name" when required, "name?" when optional
// without a default, "name=<default>" with one.
TEST(TypeLib, AddArgumentsListOnlyTheDefaultsTheyHave) {
    auto params = [](const plat::InterfaceInfo& info) {
        std::vector<std::string> out;
        // The default is tested before the optional flag, so an optional parameter with a default
        // shows its value and not "?".
        for (const plat::ParamInfo& p : info.Find("Add", plat::InvokeKind::Method)->params)
            out.push_back(p.name + (p.defaultValue ? "=" + plat::CStr(*p.defaultValue)
                                    : p.optional  ? "?"
                                                  : ""));
        return out;
    };
    using V = std::vector<std::string>;
    // Whole lists are compared, so a parameter added, dropped or moved fails as well as a changed
    // default.
    EXPECT_EQ(params(SideMenuGroupsInterface()),
              (V{"sCaption", "sKey?", "oIcon?", "lAlignment=0", "lForeColor?", "oFont?",
                 "lBackColor?", "lBorderColor?", "oBackground?", "bEnabled=True", "bVisible=True",
                 "bExpanded=True", "bSpecialGroup=False", "iIconSize=16", "bLinkCursor?", "sTag?",
                 "sToolTip?"}));
    EXPECT_EQ(params(SideMenuItemsInterface()),
              (V{"sText?", "sKey?", "oIcon?", "oIconHover?", "lAlignment=0", "lForeColor?", "oFont?",
                 "bEnabled=True", "bVisible=True", "iIconSize=16", "sTag?", "sToolTip?",
                 "bLinkCursor?"}));
}
