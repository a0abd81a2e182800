// SideMenuItems and SideMenuItem: Add with its defaults, keys and failures; Remove, Count,
// Clear, Item, Exist; the item's puts.

#include "model_fixture.h"

#include "framework/msg_box.h"
#include "runtime/basError.h"

using namespace tavrin;
using namespace tavrin::test;
using plat::Variant;

namespace {

// Gives each test one group without items. The counters are cleared after that group is added, so
// that a test sees only what its own items cause.
class ItemsTest : public ModelTest {
  protected:
    void SetUp() override {
        // Has to run first, since the control and the groups list used below come from it.
        ModelTest::SetUp();
        group = AddGroup(groups, {{"sCaption", "G"}});
        // A fatal failure in SetUp keeps the test body from running, so the tests may use group
        // without checking it.
        ASSERT_TRUE(group);
        ctl->checks = ctl->redraws = 0;
    }
    // Each call makes a new wrapper. Tests that call it repeatedly therefore also show that the
    // wrappers work on the group's one list.
    plat::Ref<SideMenuItems> items() { return group->get_Items(); }

    plat::Ref<SideMenuGroup> group;
};

} // namespace

TEST_F(ItemsTest, FirstAddGivesTheGroupItsCollectionAndResetsItsHeight) {
    // Any value other than 0 will do. It only makes the reset by the Add visible.
    group->put_OrHeight(60);
    auto item = AddItem(items(), {{"sText", "Open"}});
    ASSERT_TRUE(item);
    EXPECT_TRUE(group->get_ItemCollection());
    EXPECT_EQ(item->get_Index(), 1);
    EXPECT_EQ(item->get_Key(), "1");
    EXPECT_EQ(group->get_OrHeight(), 0.0f);
    EXPECT_EQ(items()->get_Item(Variant("1")).get(), item.get());

    // Defaults.
    EXPECT_EQ(item->get_Text(), "Open");
    EXPECT_EQ(item->get_Alignment(), cSideMenuAlignLeft);
    EXPECT_EQ(item->get_ForeColor(), ctl->foreColor);
    EXPECT_EQ(item->get_ForeColorHover(), ctl->foreColor);
    EXPECT_EQ(item->get_ForeColorDisabled(), 0x80000011u);
    EXPECT_TRUE(item->get_Enabled());
    EXPECT_TRUE(item->get_Visible());
    EXPECT_EQ(item->get_IconSize(), 16);
    EXPECT_FALSE(item->get_LinkCursor());
    EXPECT_TRUE(item->get_Icon().IsNothing());
    EXPECT_NE(item->get_Font().get(), item->get_FontHover().get());
    EXPECT_EQ(ctl->checks, 2); // the item's Visible put and the Add
}

TEST_F(ItemsTest, GivenArgumentsAreStored) {
    auto font = plat::MakeRef<plat::StdFont>("Arial", 11.0);
    auto item = AddItem(items(), {{"sText", "t"},
                                  {"sKey", "k"},
                                  {"lAlignment", int32_t(2)},
                                  {"lForeColor", int32_t(0xFF00)},
                                  {"oFont", Variant(font)},
                                  {"bEnabled", false},
                                  {"bVisible", false},
                                  {"iIconSize", int16_t(24)},
                                  {"sTag", "tag"},
                                  {"sToolTip", "tip"},
                                  {"bLinkCursor", true}});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->get_Alignment(), cSideMenuAlignRight);
    // Only lForeColor is given, and the hover colour has to follow it.
    EXPECT_EQ(item->get_ForeColorHover(), 0xFF00u);
    EXPECT_TRUE(item->get_Font()->SameAs(*font));
    EXPECT_NE(item->get_Font().get(), font.get());
    EXPECT_FALSE(item->get_Enabled());
    EXPECT_FALSE(item->get_Visible());
    EXPECT_EQ(item->get_IconSize(), 24);
    EXPECT_EQ(item->get_Key(), "k");
    EXPECT_EQ(item->get_Tag(), "tag");
    EXPECT_EQ(item->get_ToolTip(), "tip");
    EXPECT_TRUE(item->get_LinkCursor());
}

TEST_F(ItemsTest, IconsResolveThroughTheirMenusImageList) {
    // A look-up that took the menu loaded last would end here, find no image list and fail to
    // resolve "open".
    NewControl(); // loaded last, without an image list
    auto list = plat::MakeRef<TestImageList>();
    auto picture = list->Picture("open");
    ctl->imageList = list;
    auto byKey = AddItem(items(), {{"oIcon", "open"}});
    // The disabled icon is read because it was not given: it has to come from the one resolved
    // oIcon.
    EXPECT_EQ(byKey->get_IconDisabled().AsObject().get(), picture.get());
    // oIconHover has no effect: the hover icon is the resolved Icon.
    auto hoverOnly = AddItem(items(), {{"oIconHover", Variant(picture)}});
    ASSERT_TRUE(hoverOnly);
    EXPECT_TRUE(hoverOnly->get_Icon().IsNothing());
    EXPECT_TRUE(hoverOnly->get_IconHover().IsNothing());
    EXPECT_TRUE(hoverOnly->get_IconDisabled().IsNothing());

    ctl->Tag(false); // the menu closed: a key cannot resolve
    EXPECT_FALSE(AddItem(items(), {{"oIcon", "open"}}));
    // The first two items remain. The third failed at its icon and was not added.
    EXPECT_EQ(items()->Count(), 2);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"424 at 90/Add in SideMenuItems"}));
}

// Each group has its own collection, so the same key may appear once in every group. Within one
// group "SAVE" equals "Save" and the Add fails with error 457.
TEST_F(ItemsTest, KeysAreUniquePerGroupWithoutRegardToCase) {
    auto other = AddGroup(groups, {{"sCaption", "H"}});
    ASSERT_TRUE(AddItem(items(), {{"sKey", "Save"}}));
    ASSERT_TRUE(AddItem(other->get_Items(), {{"sKey", "Save"}}));
    group->put_OrHeight(40);
    EXPECT_FALSE(AddItem(items(), {{"sKey", "SAVE"}}));
    EXPECT_EQ(items()->Count(), 1);
    EXPECT_EQ(group->get_OrHeight(), 40.0f); // not reset by the failed Add
    EXPECT_EQ(Reports(), (std::vector<std::string>{"457 at 130/Add in SideMenuItems"}));
}

// The default key is Count + 1 as text. After the first of two items is removed the count is 1, so
// the next Add tries "2", which the remaining item still holds.
TEST_F(ItemsTest, DefaultKeysCollideAfterARemovalAndIndexesStay) {
    AddItem(items());
    auto second = AddItem(items());
    items()->Remove(Variant(int32_t(1)));
    EXPECT_EQ(second->get_Index(), 2);
    // Positions close up after a removal while Index keeps its old value, so this item has Index 2
    // at position 1.
    EXPECT_EQ(items()->get_Item(Variant(int32_t(1))).get(), second.get());
    EXPECT_FALSE(AddItem(items()));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"457 at 130/Add in SideMenuItems"}));
}

TEST_F(ItemsTest, RemoveOfAMissingPositionReportsAndKeepsTheHeight) {
    AddItem(items());
    group->put_OrHeight(30);
    const int checks = ctl->checks;
    // Position 5 does not exist. The error ends the removal before it resets the height or
    // notifies the control.
    items()->Remove(Variant(int32_t(5)));
    EXPECT_EQ(group->get_OrHeight(), 30.0f);
    EXPECT_EQ(ctl->checks, checks);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"9 at 10/Remove in SideMenuItems"}));

    // A removal that succeeds does both: the height goes back to 0 and one recomputation is asked
    // for.
    items()->Remove(Variant("1"));
    EXPECT_EQ(group->get_OrHeight(), 0.0f);
    EXPECT_EQ(ctl->checks, checks + 1);
}

TEST_F(ItemsTest, ClearRecomputesAndRedrawsOnceWhenFilled) {
    ctl->autoRedraw = false;
    // Clearing a group that never had items must not create a collection for it, and it notifies
    // nobody.
    items()->Clear();
    EXPECT_FALSE(group->get_ItemCollection());
    EXPECT_EQ(ctl->checks + ctl->redraws, 0);

    AddItem(items());
    AddItem(items());
    group->put_OrHeight(50);
    ctl->checks = 0;
    items()->Clear();
    EXPECT_EQ(items()->Count(), 0);
    EXPECT_TRUE(group->get_ItemCollection()); // keeps its collection, now empty
    EXPECT_EQ(group->get_OrHeight(), 0.0f);
    EXPECT_EQ(ctl->checks, 1);
    // This redraw is Clear's own, made although AutoRedraw is off; the two Adds caused none.
    // Unlike Clear on the groups, it asks for a recomputation too.
    EXPECT_EQ(ctl->redraws, 1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ItemsTest, ItemAndExistLookUp) {
    auto item = AddItem(items(), {{"sKey", "a"}});
    EXPECT_EQ(items()->get_Item(Variant("A")).get(), item.get());
    EXPECT_TRUE(items()->Exist("A"));
    EXPECT_FALSE(items()->Exist(""));
    // The item sits at position 1, but Exist takes its argument as a key and does not find it.
    EXPECT_FALSE(items()->Exist("1"));
    EXPECT_TRUE(Reports().empty());
    // The same miss that Exist answers with a silent false is reported by Item as error 5.
    EXPECT_FALSE(items()->get_Item(Variant("b")));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"5 at 10/Item in SideMenuItems"}));
}

TEST_F(ItemsTest, AKeyPutKeepsTheCollectionKey) {
    auto item = AddItem(items(), {{"sKey", "old"}});
    item->put_Key("new");
    EXPECT_EQ(item->get_Key(), "new"); // what the item events report
    EXPECT_TRUE(items()->Exist("old"));
    EXPECT_FALSE(items()->Exist("new"));
    EXPECT_EQ(items()->get_Item(Variant("old")).get(), item.get());
}

// An item's put leaves the stored height of its group alone. Only adding, removing and clearing
// items set it back to 0.
TEST_F(ItemsTest, ItemPutsNotifyWithoutTouchingTheGroupsHeight) {
    auto item = AddItem(items());
    group->put_OrHeight(60);
    ctl->checks = ctl->redraws = 0;
    item->put_Visible(false);
    EXPECT_EQ(ctl->checks, 1);
    EXPECT_EQ(ctl->redraws, 1);
    EXPECT_EQ(group->get_OrHeight(), 60.0f);

    ctl->autoRedraw = false;
    item->put_Text("stored");
    // With AutoRedraw off this put still asks for a recomputation, the second in this test, while
    // the Text put before it only stores.
    item->put_Visible(true);
    EXPECT_EQ(item->get_Text(), "stored");
    EXPECT_EQ(ctl->checks, 2);
    EXPECT_EQ(ctl->redraws, 1);

    ctl->autoRedraw = true;
    // AutoRedraw is on again, so the unchanged redraw count shows that these four puts only store.
    item->put_Tag("t");
    item->put_LinkCursor(true);
    item->put_Where(plat::RECT{1, 2, 3, 4});
    item->put_MouseHover(true);
    EXPECT_EQ(ctl->redraws, 1);
    EXPECT_EQ(item->get_Where(), (plat::RECT{1, 2, 3, 4}));
    EXPECT_TRUE(item->get_MouseHover());
}

TEST_F(ItemsTest, SilentErrorSkipsTheFailingStepAndReturnsTheItem) {
    AddItem(items(), {{"sKey", "k"}});
    SilentError = -1;
    // Two steps fail here: the number 1 is no font, and the key "k" is taken. Both are skipped, so
    // the item comes back without a font, not even the control's, and is not in the list.
    auto item = AddItem(items(), {{"sKey", "k"}, {"oFont", int32_t(1)}});
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->get_Font());
    EXPECT_EQ(items()->Count(), 1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ItemsTest, AWrapperTakenBeforeTheFirstItemKeepsTheItemsAddedSince) {
    // Both wrappers are made while the group has no collection, so neither can have picked one up
    // at the start.
    auto early = items();
    auto other = items();
    AddItem(other, {{"sText", "a"}});
    // The early wrapper has to look at the group again. Otherwise it would go on seeing no items.
    EXPECT_EQ(early->Count(), 1);
    EXPECT_TRUE(early->Exist("1"));
    AddItem(early, {{"sText", "b"}}); // must not replace the group's collection
    auto list = items();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->get_Item(Variant(int32_t(1)))->get_Text(), "a");
    EXPECT_EQ(list->get_Item(Variant(int32_t(2)))->get_Text(), "b");
    // The index is counted from the shared list, which already holds "a". A count of the wrapper's
    // own would have given 1.
    EXPECT_EQ(list->get_Item(Variant(int32_t(2)))->get_Index(), 2);
}

TEST_F(ItemsTest, AWrapperThatLookedIntoTheEmptyGroupKeepsTheItemsAddedSince) {
    // A look-up on a group without items gives the wrapper an empty collection of its own;
    // its later Add must not hand that over in place of the group's.
    auto early = items();
    // This failed look-up and the removal after it are what leave the wrapper with an empty
    // collection of its own.
    EXPECT_FALSE(early->get_Item(Variant(int32_t(1))));
    early->Remove(Variant("x"));
    AddItem(items(), {{"sText", "a"}});
    // The group's collection takes precedence over the wrapper's empty one, so the count is 1 and
    // not 0.
    EXPECT_EQ(early->Count(), 1);
    AddItem(early, {{"sText", "b"}});
    auto list = items();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->get_Item(Variant(int32_t(1)))->get_Text(), "a");
    EXPECT_EQ(list->get_Item(Variant(int32_t(2)))->get_Text(), "b");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"9 at 10/Item in SideMenuItems",
                                                   "5 at 10/Remove in SideMenuItems"}));
}

// A wrapper made directly has no group or control behind it. Add and Count report error 91 and
// return an empty reference and 0. Exist returns false and reports nothing, hence two reports from
// three calls.
TEST_F(ModelTest, WrappersWithoutInitReportInsteadOfCrashing) {
    auto looseItems = plat::MakeRef<SideMenuItems>();
    EXPECT_FALSE(AddItem(looseItems));
    auto looseGroups = plat::MakeRef<SideMenuGroups>();
    EXPECT_EQ(looseGroups->Count(), 0);
    EXPECT_FALSE(looseGroups->Exist("a"));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"91 at 140/Add in SideMenuItems",
                                                   "91 at 10/Count in SideMenuGroups"}));
}
