// SideMenuGroups: Add with its defaults, keys and failures; Remove, Count, Group, Clear,
// Exist.

#include "model_fixture.h"

#include "framework/msg_box.h"
#include "runtime/basError.h"

using namespace tavrin;
using namespace tavrin::test;
using plat::Variant;

namespace {

// Walks the positions from 1 to Count. The int32_t index matters, since a text would be looked up
// as a key. What it returns is the Key property, which matches the collection's key only as long
// as no test puts a new one.
std::vector<std::string> Keys(const plat::Ref<SideMenuGroups>& groups) {
    std::vector<std::string> keys;
    for (int32_t i = 1; i <= groups->Count(); ++i)
        keys.push_back(groups->get_Group(Variant(i))->get_Key());
    return keys;
}

} // namespace

// A new group takes Count + 1 as its index and the text of that number as its default key. A and B
// get 1 and 2. Once A is removed the count is back to 1, so C is given 2 again, a key that B still
// holds, and Add fails with error 457.
TEST_F(ModelTest, DefaultKeysFollowTheIndexAndCollideAfterARemoval) {
    auto first = AddGroup(groups, {{"sCaption", "A"}});
    auto second = AddGroup(groups, {{"sCaption", "B"}});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->get_Index(), 1);
    EXPECT_EQ(second->get_Index(), 2);
    EXPECT_EQ(Keys(groups), (std::vector<std::string>{"1", "2"}));

    groups->Remove(Variant(int32_t(1)));
    EXPECT_EQ(second->get_Index(), 2); // never renumbered
    // The earlier calls have counted already, so the failed Add is measured as a difference from
    // here.
    const int checks = ctl->checks;
    const int redraws = ctl->redraws;
    auto third = AddGroup(groups, {{"sCaption", "C"}}); // tries the key "2" again
    EXPECT_FALSE(third);
    EXPECT_EQ(groups->Count(), 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"457 at 160/Add in SideMenuGroups"}));
    // The failed Add ends before its own recomputation and redraw; only the puts of the
    // new group (Visible and Expanded recompute) reached the control.
    EXPECT_EQ(ctl->checks - checks, 2);
    EXPECT_GT(ctl->redraws, redraws);

    // B is removed by its key. It has moved up to position 1, so the number 2 would no longer find
    // it.
    groups->Remove(Variant("2"));
    EXPECT_EQ(groups->Count(), 0);
    // With the collection empty the count starts over, and the next index is 1.
    EXPECT_EQ(AddGroup(groups, {{"sCaption", "D"}})->get_Index(), 1);
}

// A key made of spaces alone counts as not given and becomes the index, here "1". Spaces around
// other text stay, so " x " is stored untrimmed. "A" collides with "a", because the look-up
// ignores case.
TEST_F(ModelTest, KeysOfSpacesBecomeTheIndexAndKeysIgnoreCase) {
    AddGroup(groups, {{"sCaption", "A"}, {"sKey", "   "}});
    AddGroup(groups, {{"sCaption", "B"}, {"sKey", " x "}});
    AddGroup(groups, {{"sCaption", "C"}, {"sKey", "a"}});
    EXPECT_FALSE(AddGroup(groups, {{"sCaption", "D"}, {"sKey", "A"}}));
    EXPECT_EQ(Keys(groups), (std::vector<std::string>{"1", " x ", "a"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"457 at 160/Add in SideMenuGroups"}));
}

// Add picks the body colours by scheme and by whether the group is special, but only if the menu
// is open and the scheme is 0 to 2. A given back colour replaces only the back colour of the
// palette: with 0x0000FF given, the border is still the palette's 0xFFFFFF.
TEST_F(ModelTest, BodyColoursComeFromThePaletteOnlyWhileTheMenuIsOpen) {
    struct Case {
        cColorStyle style;
        bool special;
        bool open; // the menu's window carries its tag
        // Colour arguments handed to Add on top of the caption and the special flag. Empty means
        // that none is given.
        Named colours;
        uint32_t back, border;
    };
    const Case cases[] = {
        {cXPBlue, true, true, {}, 0xFFF3EF, 0xFFFFFF},
        {cXPBlue, false, true, {}, 0xF7DFD6, 0xFFFFFF},
        {cXPSilver, false, true, {}, 0xF5F1F0, 0xFFFFFF},
        {cXPOlive, true, true, {}, 0xECF6F6, 0xFFFFFF},
        {cXPBlue, false, true, {{"lBackColor", int32_t(0x0000FF)}}, 0x0000FF, 0xFFFFFF},
        // With the menu closed a given colour is still put.
        {cXPBlue, false, false, {}, 0, 0},
        {cXPBlue,
         false,
         false,
         {{"lBackColor", int32_t(0x0000FF)}, {"lBorderColor", int32_t(0x00FF00)}},
         0x0000FF,
         0x00FF00},
        // A scheme outside 0 to 2 puts neither colour, given or not.
        {cColorStyle(3), false, true, {{"lBackColor", int32_t(0x0000FF)}}, 0, 0},
        {cColorStyle(-1), true, true, {}, 0, 0},
    };
    // The groups pile up in one menu over the passes. Nothing is removed, so the default keys run
    // on from 1 and do not collide.
    for (const Case& c : cases) {
        // Scheme and tag have to be set before the Add, since the colours are chosen while it runs
        // and are not looked up again later.
        ctl->colorStyle = c.style;
        ctl->Tag(c.open);
        // The rows are const, so the arguments are completed in a copy.
        Named args = c.colours;
        args.push_back({"sCaption", "G"});
        args.push_back({"bSpecialGroup", c.special});
        auto group = AddGroup(groups, args);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->get_BackColor(), c.back) << c.style << c.special << c.open;
        EXPECT_EQ(group->get_BorderColor(), c.border) << c.style << c.special << c.open;
    }
    EXPECT_TRUE(Reports().empty());
}

// The two menus carry different schemes, so a palette taken from the wrong one shows up. Olive
// gives 0xECF6F6 for plain and special groups alike, while a plain silver group would have
// 0xF5F1F0.
TEST_F(ModelTest, AddAfterTheMenuLoadedLastClosedTakesItsOwnMenusPalette) {
    ctl->colorStyle = cXPOlive;
    auto second = NewControl(); // loaded after ctl
    second->colorStyle = cXPSilver;
    // The later menu is tried open and then closed, as a look-up of the last menu could go wrong
    // in both states: by finding the wrong menu or by finding none.
    for (bool secondOpen : {true, false}) {
        second->Tag(secondOpen);
        for (bool special : {false, true}) {
            auto group = AddGroup(groups, {{"sCaption", "G"}, {"bSpecialGroup", special}});
            ASSERT_TRUE(group);
            EXPECT_EQ(group->get_BackColor(), 0xECF6F6u) << secondOpen << special;
            EXPECT_EQ(group->get_BorderColor(), 0xFFFFFFu) << secondOpen << special;
        }
    }
    // Neither the puts of the new groups nor the Adds themselves may reach the second menu.
    EXPECT_EQ(second->checks + second->redraws, 0);
}

// Only the caption is given, so each other value read here is a default. Some are fixed, and
// others, such as the fore colour and the font, come from the control.
TEST_F(ModelTest, AddGivesEveryDefault) {
    auto group = AddGroup(groups, {{"sCaption", "Files"}});
    ASSERT_TRUE(group);
    EXPECT_EQ(group->get_Caption(), "Files");
    EXPECT_EQ(group->get_ForeColor(), ctl->foreColor);
    // The hover colour follows the fore colour, whereas the disabled colour below is a fixed value
    // that does not depend on the control.
    EXPECT_EQ(group->get_ForeColorHover(), ctl->foreColor);
    EXPECT_EQ(group->get_ForeColorDisabled(), 0x80000011u);
    EXPECT_EQ(group->get_Alignment(), cSideMenuAlignLeft);
    EXPECT_EQ(group->get_IconSize(), 16);
    EXPECT_TRUE(group->get_Enabled());
    EXPECT_TRUE(group->get_Visible());
    EXPECT_TRUE(group->get_Expanded());
    EXPECT_EQ(group->get_ExpandState(), 100);
    EXPECT_FALSE(group->get_SpecialGroup());
    EXPECT_FALSE(group->get_LinkCursor());
    EXPECT_EQ(group->get_OrHeight(), 0.0f);
    EXPECT_FALSE(group->get_Container());
    EXPECT_FALSE(group->get_HeaderPicture());
    EXPECT_FALSE(group->get_Background());
    EXPECT_TRUE(group->get_Icon().IsNothing());
    EXPECT_TRUE(group->get_IconHover().IsNothing());
    EXPECT_TRUE(group->get_IconDisabled().IsNothing());

    // Fonts: the control's font cloned for the wrapper, and two clones of that per group.
    auto font = group->get_Font();
    ASSERT_TRUE(font && group->get_FontHover());
    EXPECT_NE(font.get(), ctl->font.get());
    EXPECT_NE(font.get(), group->get_FontHover().get());
    // Equal in content though not the same object, which together with the two address checks
    // above shows a clone.
    EXPECT_TRUE(font->SameAs(*ctl->font));
    font->SetBold(true); // the returned font is the group's own
    EXPECT_TRUE(group->get_Font()->Bold());
    EXPECT_FALSE(group->get_FontHover()->Bold());
    EXPECT_FALSE(ctl->font->Bold());

    // Items added later take the control's fore colour and font, as clones.
    auto item = AddItem(group->get_Items());
    EXPECT_EQ(item->get_ForeColor(), ctl->foreColor);
    EXPECT_TRUE(item->get_Font()->SameAs(*ctl->font));
    EXPECT_NE(item->get_Font().get(), ctl->font.get());
}

// None of the values given is the default, so an argument that Add dropped or mixed up would show.
TEST_F(ModelTest, GivenArgumentsAreStored) {
    auto font = plat::MakeRef<plat::StdFont>("Arial", 12.0, true);
    auto picture = plat::MakeRef<plat::StdPicture>(plat::PictureType::Bitmap, 4, 4);
    auto group = AddGroup(groups, {{"sCaption", "G"},
                                   {"lAlignment", int32_t(2)},
                                   {"lForeColor", int32_t(0xFF)},
                                   {"oFont", Variant(font)},
                                   {"oBackground", Variant(picture)},
                                   {"bEnabled", false},
                                   {"bVisible", false},
                                   {"bSpecialGroup", true},
                                   {"iIconSize", int16_t(0)},
                                   {"bLinkCursor", true},
                                   {"sTag", "t"},
                                   {"sToolTip", "tip"}});
    ASSERT_TRUE(group);
    EXPECT_EQ(group->get_Alignment(), cSideMenuAlignRight);
    EXPECT_EQ(group->get_ForeColor(), 0xFFu);
    // No hover colour is given. It has to take the lForeColor argument and not the control's
    // colour.
    EXPECT_EQ(group->get_ForeColorHover(), 0xFFu);
    EXPECT_TRUE(group->get_Font()->SameAs(*font));
    EXPECT_NE(group->get_Font().get(), font.get());
    // The background is kept by reference while the font above is cloned, hence equal addresses
    // here and different ones there.
    EXPECT_EQ(group->get_Background().get(), picture.get());
    EXPECT_FALSE(group->get_Enabled());
    EXPECT_FALSE(group->get_Visible());
    EXPECT_TRUE(group->get_SpecialGroup());
    // Zero is a given value and must be stored. Treating it as missing would bring back the
    // default of 16.
    EXPECT_EQ(group->get_IconSize(), 0);
    EXPECT_TRUE(group->get_LinkCursor());
    EXPECT_EQ(group->get_Tag(), "t");
    EXPECT_EQ(group->get_ToolTip(), "tip");
}

// Without a control, a put of Expanded leaves ExpandState as it was. Add therefore may not rely on
// that put alone to start a group closed: the state must be 0 even when the menu carries no tag.
TEST_F(ModelTest, CollapsedGroupsStartClosedAlsoWithoutAControl) {
    for (bool tagged : {true, false}) {
        ctl->Tag(tagged);
        auto group = AddGroup(groups, {{"sCaption", "G"}, {"bExpanded", false}});
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->get_Expanded());
        EXPECT_EQ(group->get_ExpandState(), 0);
    }
}

TEST_F(ModelTest, AddRecomputesAndRedrawsTheWrappersControl) {
    ctl->autoRedraw = false;
    ASSERT_TRUE(AddGroup(groups, {{"sCaption", "G"}}));
    // The Visible and Expanded puts, then the Add itself; nothing redraws.
    EXPECT_EQ(ctl->checks, 3);
    EXPECT_EQ(ctl->redraws, 0);

    ctl->autoRedraw = true;
    ctl->Tag(false); // the group's puts find its menu closed; Add still notifies the wrapper's
    ctl->checks = 0;
    ASSERT_TRUE(AddGroup(groups, {{"sCaption", "H"}}));
    // Only the Add's own recomputation is left. With the menu open, the two puts would have made
    // it three again.
    EXPECT_EQ(ctl->checks, 1);
    EXPECT_EQ(ctl->redraws, 1);
}

// An icon argument may be a picture, or a key or position in the control's image list. Whichever
// way it is found, the one picture serves as normal, hover and disabled icon.
TEST_F(ModelTest, IconsComeFromAPictureOrTheImageList) {
    auto list = plat::MakeRef<TestImageList>();
    ctl->imageList = list;
    // The order of these two calls matters to the table: position 1 has to be "open" and position
    // 2 "save".
    auto open = list->Picture("open");
    auto save = list->Picture("save");
    auto picture = plat::MakeRef<plat::StdPicture>(plat::PictureType::Icon, 16, 16);

    struct Case {
        Variant icon;
        bool listImages;
        // A bare pointer, valid because the locals picture, open and save hold the objects until
        // the test ends.
        plat::Object* expected;
    };
    const Case cases[] = {
        {Variant(picture), true, picture.get()},
        {Variant("save"), true, save.get()},      // ListImages("save").ExtractIcon
        {Variant(int32_t(1)), true, open.get()},  // ListImages(1).ExtractIcon
        {Variant("save"), false, save.get()},     // itempicture("save")
        {Variant(int16_t(2)), false, save.get()}, // itempicture(2)
    };
    for (const Case& c : cases) {
        // Turns the list's ListImages member on or off. When it is off that way fails, and the
        // resolution has to go on to itempicture.
        list->listImages = c.listImages;
        auto group = AddGroup(groups, {{"sCaption", "G"}, {"oIcon", c.icon}});
        ASSERT_TRUE(group);
        EXPECT_EQ(group->get_Icon().AsObject().get(), c.expected);
        EXPECT_EQ(group->get_IconHover().AsObject().get(), c.expected);
        EXPECT_EQ(group->get_IconDisabled().AsObject().get(), c.expected);
    }
    EXPECT_TRUE(Reports().empty()); // the failed ways of the resolution report nothing
}

// The icon is resolved at step 110, before the group is put into the collection at step 160. A
// failure there leaves the menu unchanged, whether the key is unknown or there is no image list at
// all.
TEST_F(ModelTest, AnIconThatResolvesToNothingAddsNoGroup) {
    ctl->imageList = plat::MakeRef<TestImageList>();
    EXPECT_FALSE(AddGroup(groups, {{"sCaption", "G"}, {"oIcon", "missing"}}));
    ctl->imageList.reset();
    EXPECT_FALSE(AddGroup(groups, {{"sCaption", "G"}, {"oIcon", int32_t(1)}}));
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"424 at 110/Add in SideMenuGroups",
                                                   "424 at 110/Add in SideMenuGroups"}));
}

// The step in each report pins the order in which Add works: body colours at 50, font at 70, fore
// colour at 80. Swapping these steps changes which error a caller sees first.
TEST_F(ModelTest, BadArgumentsEndAddAtTheirStep) {
    struct Case {
        Named args;
        std::string report;
    };
    // The error tells how the argument is bad. "red" is no number and a Collection is no font,
    // both error 13. The number 3 is not an object, error 424. The value 1e12 lies beyond the
    // int32_t limit of 2147483647, error 6.
    const Case cases[] = {
        {{{"lForeColor", "red"}}, "13 at 80/Add in SideMenuGroups"},
        {{{"oFont", Variant(plat::MakeRef<plat::Collection>())}}, "13 at 70/Add in SideMenuGroups"},
        {{{"oFont", int32_t(3)}}, "424 at 70/Add in SideMenuGroups"},
        {{{"lBackColor", 1e12}}, "6 at 50/Add in SideMenuGroups"},
    };
    for (const Case& c : cases) {
        // Each row expects exactly one report, so those of the row before have to go first.
        plat::ClearMsgBoxRecords();
        Named args = c.args;
        args.push_back({"sCaption", "G"});
        EXPECT_FALSE(AddGroup(groups, args));
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report});
    }
    EXPECT_EQ(groups->Count(), 0);
}

TEST_F(ModelTest, SilentErrorSkipsTheFailingStepAndReturnsTheGroup) {
    AddGroup(groups, {{"sCaption", "A"}, {"sKey", "k"}});
    // Set only after the first group is in, so that the silenced Add runs into a key already
    // taken.
    SilentError = -1;
    // Two steps fail in this call: "red" cannot become a colour and "K" equals the key "k". Each
    // is skipped by itself and the steps after it still run, which is why the caption is stored.
    auto duplicate = AddGroup(groups, {{"sCaption", "B"}, {"sKey", "K"}, {"lForeColor", "red"}});
    ASSERT_TRUE(duplicate);                    // returned although not added
    // The colour stays at 0 and does not fall back to the control's fore colour.
    EXPECT_EQ(duplicate->get_ForeColor(), 0u); // the failing step stored nothing
    EXPECT_EQ(duplicate->get_Caption(), "B");
    EXPECT_EQ(groups->Count(), 1);
    EXPECT_TRUE(Reports().empty());
}

// The type of the argument decides between position and key. The first group is keyed "2" on
// purpose: the text "2" finds it at position 1, while the number 2 finds the second group.
TEST_F(ModelTest, GroupReadsAPositionForANumberAndAKeyForAText) {
    auto keyed = AddGroup(groups, {{"sCaption", "first"}, {"sKey", "2"}});
    auto second = AddGroup(groups, {{"sCaption", "second"}, {"sKey", "x"}});
    EXPECT_EQ(groups->get_Group(Variant("2")).get(), keyed.get());
    EXPECT_EQ(groups->get_Group(Variant(int32_t(2))).get(), second.get());
    EXPECT_EQ(groups->get_Group(Variant("X")).get(), second.get());
    // Late bound through the default member: Groups(2).
    plat::Args args{Variant(int32_t(2))};
    EXPECT_EQ(
        plat::Dispatch(groups).Invoke(0, plat::InvokeKind::PropertyGet, args).AsObject().get(),
        second.get());

    // A position past the end gives error 9 and an unknown key error 5. Both calls return an empty
    // reference, so a caller has to test the result.
    EXPECT_FALSE(groups->get_Group(Variant(int32_t(3))));
    EXPECT_FALSE(groups->get_Group(Variant("nope")));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"9 at 10/Group in SideMenuGroups",
                                                   "5 at 10/Group in SideMenuGroups"}));
}

TEST_F(ModelTest, ExistLooksUpKeysSilently) {
    // Asked before the first Add, when there is nothing to look in. The answer is false and, as
    // the last check shows, no error is reported.
    EXPECT_FALSE(groups->Exist("a")); // empty menu
    AddGroup(groups, {{"sCaption", "A"}, {"sKey", "a"}});
    EXPECT_TRUE(groups->Exist("A"));
    EXPECT_FALSE(groups->Exist(""));
    EXPECT_FALSE(groups->Exist("b"));
    EXPECT_FALSE(groups->Exist("1")); // a key, never a position
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ModelTest, RemoveOfAMissingEntryReportsAndDoesNotNotify) {
    AddGroup(groups, {{"sCaption", "A"}});
    // The Add has notified already, so the counts are taken here and the failed removals must
    // leave them as they are.
    const int checks = ctl->checks;
    const int redraws = ctl->redraws;
    groups->Remove(Variant(int32_t(2)));
    groups->Remove(Variant("none"));
    EXPECT_EQ(ctl->checks, checks);
    EXPECT_EQ(ctl->redraws, redraws);
    EXPECT_EQ(groups->Count(), 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"9 at 10/Remove in SideMenuGroups",
                                                   "5 at 10/Remove in SideMenuGroups"}));

    // The same call with a valid position notifies exactly once, which shows that the silence
    // above came from the failure.
    groups->Remove(Variant(int32_t(1)));
    EXPECT_EQ(ctl->checks, checks + 1);
    EXPECT_EQ(ctl->redraws, redraws + 1);
}

// Clear departs from the other changes in two ways: it redraws even while AutoRedraw is off, and
// it does not ask for a recomputation. On an empty menu it does neither.
TEST_F(ModelTest, ClearRedrawsOnceWithoutRecomputingAndOnlyWhenFilled) {
    ctl->autoRedraw = false;
    groups->Clear();
    EXPECT_EQ(ctl->redraws, 0);
    EXPECT_EQ(ctl->checks, 0);

    AddGroup(groups, {{"sCaption", "A"}});
    AddGroup(groups, {{"sCaption", "B"}});
    // Both Adds have asked for recomputations, so Clear is measured against this count. The redraw
    // count needs no such start, because it is still 0 with AutoRedraw off.
    const int checks = ctl->checks;
    groups->Clear();
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(ctl->redraws, 1);
    EXPECT_EQ(ctl->checks, checks);
    EXPECT_TRUE(Reports().empty());
}

// Wrappers share the groups but not the defaults. Each takes the control's fore colour when it is
// made and keeps it.
TEST_F(ModelTest, WrappersShareTheControlsCollectionAndKeepTheirDefaults) {
    auto other = ctl->Groups();
    ctl->foreColor = 0xABCDEF; // later wrappers only
    AddGroup(other, {{"sCaption", "A"}});
    EXPECT_EQ(groups->Count(), 1);
    // The wrapper used for this Add was made before the colour changed, so the group still gets
    // the earlier 0x123456.
    EXPECT_EQ(groups->get_Group(Variant(int32_t(1)))->get_ForeColor(), 0x123456u);
    EXPECT_EQ(AddGroup(ctl->Groups(), {{"sCaption", "B"}})->get_ForeColor(), 0xABCDEFu);
}
