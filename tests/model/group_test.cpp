// SideMenuGroup: the notifying and storing puts, Expanded and ExpandByClick, icon and font
// puts, Items wrappers, Key puts, which menu is notified (two on one form), and the
// released cycle.

#include "model_fixture.h"

#include "runtime/basError.h"

#include <functional>

using namespace tavrin;
using namespace tavrin::test;
using plat::Variant;

namespace {

// Only member and value drive the put. The checks and redraw fields are what a test compares
// afterwards, so a caller that judges the effect in another way can fill them with anything, as
// the two-menu test below does with 0 and false.
struct PutCase {
    const char* member;
    Variant value;
    int checks;  // recomputations asked for
    bool redraw; // redraws when AutoRedraw is on
};

// Goes through late binding, so the look-up by name and the conversion of the value are tested
// together with the put itself.
void Put(const plat::Ref<plat::Object>& object, const PutCase& c) {
    plat::Args args{c.value};
    // An object has to arrive as a reference put and a plain value as a value put. "Font" with a
    // StdFont therefore goes out as PropertyPutRef, and "Caption" with "x" as PropertyPut.
    const auto kind =
        c.value.IsObject() ? plat::InvokeKind::PropertyPutRef : plat::InvokeKind::PropertyPut;
    plat::Dispatch(object).Invoke(c.member, kind, args);
}

} // namespace

// Runs the same table twice over one group, first with AutoRedraw on and then off. In the second
// pass the members already hold the values being put, yet Visible must again ask for one
// recomputation, so a put may not return early because nothing changed.
TEST_F(ModelTest, GroupPutsNotifyAsTheirPatternSays) {
    auto picture = plat::MakeRef<plat::StdPicture>(plat::PictureType::Bitmap, 2, 2);
    const PutCase cases[] = {
        {"Caption", "x", 0, true},
        {"Enabled", false, 0, true},
        {"Visible", false, 1, true},
        {"BackColor", int32_t(1), 0, true},
        {"IconSize", int16_t(0), 0, true},
        {"SpecialGroup", true, 0, true},
        {"Font", Variant(ctl->font), 0, true},
        {"Icon", Variant(picture), 0, true},
        {"HeaderPicture", Variant(picture), 0, true},
        {"Container", Variant(plat::MakeRef<plat::Collection>()), 0, true},
        {"Index", int32_t(7), 0, false},
        {"Tag", "t", 0, false},
        {"ToolTip", "tip", 0, false},
        {"Key", "k", 0, false},
        {"LinkCursor", true, 0, false},
    };
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    for (bool autoRedraw : {true, false}) {
        ctl->autoRedraw = autoRedraw;
        for (const PutCase& c : cases) {
            // Adding the group and the put before this one count too, and the comparisons below
            // are exact, so both counters start from zero for each row.
            ctl->checks = ctl->redraws = 0;
            Put(group, c);
            EXPECT_EQ(ctl->checks, c.checks) << c.member;
            // The condition groups as (c.redraw && autoRedraw) ? 1 : 0. Caption gives 1 in the
            // first pass and 0 in the second, and Index gives 0 in both.
            EXPECT_EQ(ctl->redraws, c.redraw && autoRedraw ? 1 : 0) << c.member << autoRedraw;
        }
    }
    EXPECT_EQ(group->get_Caption(), "x");
    EXPECT_EQ(group->get_Key(), "k");
    // The picture is compared by address: an icon put keeps the given object itself, where a font
    // put stores a clone.
    EXPECT_EQ(group->get_Icon().AsObject().get(), picture.get());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ModelTest, PutsWithoutAControlOnlyStore) {
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    // The tag goes only after the group was added, so the group is set up against an open menu and
    // has reached ExpandState 100. Only the three puts below find no control.
    ctl->Tag(false);
    ctl->checks = ctl->redraws = 0;
    group->put_Visible(false);
    group->put_Caption("stored");
    group->put_Expanded(false);
    EXPECT_EQ(ctl->checks + ctl->redraws, 0);
    EXPECT_FALSE(group->get_Visible());
    EXPECT_EQ(group->get_Caption(), "stored");
    EXPECT_FALSE(group->get_Expanded());
    EXPECT_EQ(group->get_ExpandState(), 100); // left as it was
}

// Expanded and ExpandState are two values. A put of Expanded normally moves the state straight to
// its end, 0 for closed and 100 for open. While ExpandByClick is set it stores the flag and leaves
// the state alone, so that a running animation is not cut short.
TEST_F(ModelTest, ExpandedMovesExpandStateUnlessAClickToggles) {
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    ctl->autoRedraw = false;
    ctl->checks = ctl->redraws = 0;
    group->put_Expanded(false);
    EXPECT_EQ(group->get_ExpandState(), 0);
    EXPECT_EQ(ctl->checks, 1);

    group->put_ExpandState(40); // an animation under way
    // The flag lives outside the group, so it is set around this one put only. Left on, it would
    // keep the last put of this test from moving the state from 40 to 100.
    ExpandByClick = true;
    group->put_Expanded(true);
    ExpandByClick = false;
    EXPECT_TRUE(group->get_Expanded());
    EXPECT_EQ(group->get_ExpandState(), 40);
    // One recomputation came from the closing put and one from this one: it is asked for even when
    // the state does not move.
    EXPECT_EQ(ctl->checks, 2);
    EXPECT_EQ(ctl->redraws, 0);

    ctl->autoRedraw = true;
    // Expanded is already true here. The put still moves the state from 40 to 100, because the new
    // value is not compared with the old one.
    group->put_Expanded(true);
    EXPECT_EQ(group->get_ExpandState(), 100);
    EXPECT_EQ(ctl->redraws, 1);
}

TEST_F(ModelTest, IconPutOfANonObjectReportsAndKeepsTheIcon) {
    auto picture = plat::MakeRef<plat::StdPicture>(plat::PictureType::Icon, 16, 16);
    auto group = AddGroup(groups, {{"sCaption", "G"}, {"oIcon", Variant(picture)}});
    // The number 5 is not an object, which an icon put answers with error 424. A report reads as
    // error number, step, member and class, so the text expected below means that Icon failed at
    // step 10.
    plat::Args args{Variant(int32_t(5))};
    ctl->redraws = 0;
    plat::Dispatch(group).Invoke("Icon", plat::InvokeKind::PropertyPutRef, args);
    EXPECT_EQ(group->get_Icon().AsObject().get(), picture.get());
    // The error ends the put before its notification, so no redraw was asked for.
    EXPECT_EQ(ctl->redraws, 0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"424 at 10/Icon in SideMenuGroup"}));

    // Silenced: the store is skipped, the notification still runs.
    SilentError = -1;
    group->putref_IconHover(Variant("text"));
    // The hover icon was never put by itself. It holds the picture because Add gave the one oIcon
    // to the hover and disabled icons as well.
    EXPECT_EQ(group->get_IconHover().AsObject().get(), picture.get());
    EXPECT_EQ(ctl->redraws, 1);
    // The one report is still that of the first put. The silenced failure added none.
    EXPECT_EQ(Reports().size(), 1u);

    // Nothing counts as an object value, so it passes the check that 5 and "text" fail, and it
    // clears the icon.
    group->putref_IconDisabled(Variant::Nothing());
    EXPECT_TRUE(group->get_IconDisabled().IsNothing());
}

// A font put stores its own copy, so later changes to the caller's font cannot alter how the group
// is drawn.
TEST_F(ModelTest, FontPutsStoreClonesAndNothingStaysNothing) {
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    auto font = plat::MakeRef<plat::StdFont>("Arial", 10.0);
    group->putref_FontHover(font);
    ASSERT_TRUE(group->get_FontHover());
    EXPECT_NE(group->get_FontHover().get(), font.get());
    // Changing the source after the put is the real proof of the clone. Different addresses alone
    // would not show that the two share no state.
    font->SetItalic(true);
    EXPECT_FALSE(group->get_FontHover()->Italic());

    // There is nothing to clone in a null font, so it is stored as it is, and the getter gives
    // back an empty reference instead of a default font.
    group->putref_Font(nullptr);
    EXPECT_FALSE(group->get_Font());
    // A font put of another object fails in the conversion and keeps the font.
    plat::Args args{Variant(plat::MakeRef<plat::Collection>())};
    // The conversion fails before the put's own error handling is reached, so the caller gets an
    // exception and not a report, unlike the icon put of a number.
    EXPECT_THROW(plat::Dispatch(group).Invoke("FontHover", plat::InvokeKind::PropertyPutRef, args),
                 plat::VbError);
    EXPECT_EQ(group->get_FontHover()->Name(), "Arial");
}

// A wrapper holds no items of its own that others could miss: each call of get_Items makes a new
// one, and what is added through one is seen through the rest.
TEST_F(ModelTest, ItemsGivesANewWrapperOverOneListAndCountMakesNoCollection) {
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    auto items = group->get_Items();
    // Count and Exist have to answer for a group that has no collection yet. If they created one
    // to do so, the check of get_ItemCollection below would fail.
    EXPECT_EQ(items->Count(), 0);
    EXPECT_FALSE(items->Exist("1"));
    EXPECT_FALSE(group->get_ItemCollection());

    auto other = group->get_Items();
    EXPECT_NE(items.get(), other.get());
    // The first Add, through whichever wrapper, is what gives the group its collection.
    AddItem(other, {{"sText", "a"}});
    EXPECT_TRUE(group->get_ItemCollection());
    EXPECT_EQ(group->get_Items()->Count(), 1);
    AddItem(group->get_Items(), {{"sText", "b"}});
    EXPECT_EQ(other->Count(), 2); // the same list
    // Late bound: Groups(1)(2) goes through Group, then Items and Item, all default members.
    plat::Args first{Variant(int32_t(1))};
    // Member 0 stands for the default member. On the groups wrapper it takes the position 1 and
    // gives the group.
    Variant found = plat::Dispatch(groups).Invoke(0, plat::InvokeKind::PropertyGet, first);
    plat::Args second{Variant(int32_t(2))};
    Variant item =
        plat::Dispatch(found.AsObject()).Invoke(0, plat::InvokeKind::PropertyGet, second);
    // The second call passes 2 to the group's own default member, which hands it on to the items.
    // Position 2 there is "b", the item added last.
    EXPECT_EQ(plat::ObjectAs<SideMenuItem>(item)->get_Text(), "b");
}

// The collection files a group under the key it had at Add. A later put changes only the property,
// so get_Key may return a text that finds nothing in the collection.
TEST_F(ModelTest, AKeyPutKeepsTheCollectionKey) {
    auto group = AddGroup(groups, {{"sCaption", "G"}, {"sKey", "old"}});
    group->put_Key("new");
    EXPECT_EQ(group->get_Key(), "new");
    EXPECT_FALSE(groups->Exist("new"));
    EXPECT_TRUE(groups->Exist("old"));
    EXPECT_EQ(groups->get_Group(Variant("old")).get(), group.get());
}

// Each group and item must reach the menu it belongs to. The changes are collected as a list first
// and then run one at a time, with the counters of both menus watched.
TEST_F(ModelTest, EveryChangeNotifiesItsOwnMenuNotTheOneLoadedLast) {
    auto picture = plat::MakeRef<plat::StdPicture>(plat::PictureType::Bitmap, 2, 2);
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    // This group, and the item "j" below, exist only to be removed by the Remove cases, so that
    // the group and item under test stay in place until the Clear cases.
    auto spare = AddGroup(groups, {{"sCaption", "S"}, {"sKey", "spare"}});
    auto item = AddItem(group->get_Items(), {{"sText", "i"}});
    AddItem(group->get_Items(), {{"sText", "j"}, {"sKey", "j"}});
    ASSERT_TRUE(group && spare && item);
    auto second = NewControl(); // loaded after ctl: the thread's last tagged menu
    AddGroup(second->Groups(), {{"sCaption", "other"}});

    auto put = [](plat::Ref<plat::Object> object, const char* member, Variant value) {
        // The captures are copies because the closure runs long after this call has returned.
        // References to the parameters would dangle by then.
        return [=] { Put(object, PutCase{member, value, 0, false}); };
    };
    // One change to run, the name to print when it fails, and whether the owning menu must hear of
    // it.
    struct Case {
        std::string what;
        std::function<void()> change;
        bool notifies;
    };
    std::vector<Case> cases;
    const plat::Ref<plat::Object> g = group;
    const plat::Ref<plat::Object> i = item;
    const auto font = Variant(plat::MakeRef<plat::StdFont>("Arial", 10.0));
    const std::pair<const char*, Variant> groupPuts[] = {
        {"IconDisabled", Variant(picture)}, {"Enabled", false},
        {"Visible", false},                 {"ForeColorDisabled", int32_t(1)},
        {"Background", Variant(picture)},   {"BackColor", int32_t(2)},
        {"BorderColor", int32_t(3)},        {"Icon", Variant(picture)},
        {"IconHover", Variant(picture)},    {"Caption", "Renamed"},
        {"IconSize", int16_t(20)},          {"ForeColor", int32_t(4)},
        {"ForeColorHover", int32_t(5)},     {"Font", font},
        {"FontHover", font},                {"Alignment", int32_t(1)},
        {"Expanded", false},                {"SpecialGroup", true},
        {"Container", Variant(plat::MakeRef<plat::Collection>())},
        {"HeaderPicture", Variant(picture)},
    };
    for (const auto& [member, value] : groupPuts)
        cases.push_back({std::string("group ") + member, put(g, member, value), true});
    const std::pair<const char*, Variant> itemPuts[] = {
        {"Alignment", int32_t(2)},        {"IconSize", int16_t(20)},
        {"Icon", Variant(picture)},       {"IconHover", Variant(picture)},
        {"IconDisabled", Variant(picture)}, {"Enabled", false},
        {"Visible", false},               {"ForeColorDisabled", int32_t(1)},
        {"Text", "Renamed"},              {"ForeColor", int32_t(4)},
        {"ForeColorHover", int32_t(5)},   {"Font", font},
        {"FontHover", font},
    };
    for (const auto& [member, value] : itemPuts)
        cases.push_back({std::string("item ") + member, put(i, member, value), true});
    // The storing puts, which both classes share, notify neither menu.
    const std::pair<const char*, Variant> storingPuts[] = {
        {"Index", int32_t(9)}, {"Tag", "t"}, {"ToolTip", "t"}, {"Key", "k"}, {"LinkCursor", true},
    };
    for (const auto& [member, value] : storingPuts) {
        cases.push_back({std::string("group ") + member, put(g, member, value), false});
        cases.push_back({std::string("item ") + member, put(i, member, value), false});
    }
    // The order of these six matters, since they share one menu. "j" and "spare" must still be
    // there when they are removed, so each Clear comes after the Remove of its collection;
    // otherwise the removals would report errors and the check for no reports at the end would
    // fail.
    cases.push_back({"Items.Add", [&] { AddItem(group->get_Items(), {{"sText", "k"}}); }, true});
    cases.push_back({"Items.Remove", [&] { group->get_Items()->Remove(Variant("j")); }, true});
    cases.push_back({"Items.Clear", [&] { group->get_Items()->Clear(); }, true});
    cases.push_back({"Groups.Add", [&] { AddGroup(groups, {{"sCaption", "H"}}); }, true});
    cases.push_back({"Groups.Remove", [&] { groups->Remove(Variant("spare")); }, true});
    cases.push_back({"Groups.Clear", [&] { groups->Clear(); }, true});

    for (const Case& c : cases) {
        ctl->checks = ctl->redraws = second->checks = second->redraws = 0;
        c.change();
        EXPECT_EQ(second->checks + second->redraws, 0) << c.what;
        // At least one redraw is asked for and not exactly one, because adding a group also
        // redraws for the puts made on the new group.
        if (c.notifies)
            EXPECT_GT(ctl->redraws, 0) << c.what;
        else
            EXPECT_EQ(ctl->checks + ctl->redraws, 0) << c.what;
    }
    // Both objects were taken out of their collections by the Clear cases, but the local
    // references keep them alive and their values readable.
    EXPECT_EQ(group->get_Caption(), "Renamed");
    EXPECT_EQ(item->get_Text(), "Renamed");
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(second->Groups()->Count(), 1);
    EXPECT_TRUE(Reports().empty());
}

// Covers three ways a menu can stand to its objects: open while a later one has closed, closed
// while another is open, and destroyed.
TEST_F(ModelTest, AClosedMenuIsGoneForItsObjectsAndTheOtherMenuStaysTheirs) {
    auto group = AddGroup(groups, {{"sCaption", "G"}});
    auto second = NewControl();
    auto secondGroup = AddGroup(second->Groups(), {{"sCaption", "H"}});
    ASSERT_TRUE(group && secondGroup);

    second->Tag(false); // the menu loaded last closes
    ctl->checks = ctl->redraws = second->checks = second->redraws = 0;
    group->put_Expanded(false);
    EXPECT_EQ(group->get_ExpandState(), 0); // the body closes with its button
    EXPECT_EQ(ctl->checks, 1);
    EXPECT_EQ(ctl->redraws, 1);

    // The closed menu's group only stores, even though ctl is open.
    secondGroup->put_Expanded(false);
    // These puts must not fall back to ctl, although it is the only open menu left.
    secondGroup->put_Caption("stored");
    EXPECT_EQ(secondGroup->get_Caption(), "stored");
    // Without its menu the group's state stays at 100, though Expanded is now false.
    EXPECT_EQ(secondGroup->get_ExpandState(), 100);
    EXPECT_EQ(second->checks + second->redraws, 0);
    EXPECT_EQ(ctl->checks, 1);
    EXPECT_EQ(ctl->redraws, 1);

    // A menu that is destroyed is gone as well.
    auto third = plat::MakeRef<TestControl>();
    // This control is not made with NewControl, because the fixture's list would hold a second
    // reference and the reset below could not destroy it.
    third->Tag(true);
    auto thirdGroup = AddGroup(third->Groups(), {{"sCaption", "T"}});
    auto thirdItem = AddItem(thirdGroup->get_Items(), {{"sText", "i"}});
    ASSERT_TRUE(thirdGroup && thirdItem);
    third.reset();
    // Group and item outlive their menu here, so their puts must cope with a menu that no longer
    // exists: they store the value and notify nobody.
    thirdGroup->put_Visible(false);
    thirdItem->put_Text("stored");
    EXPECT_FALSE(thirdGroup->get_Visible());
    EXPECT_EQ(thirdItem->get_Text(), "stored");
    // Still the single recomputation from the first group's put. Had the Visible put reached ctl,
    // this would be 2.
    EXPECT_EQ(ctl->checks, 1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ModelTest, DeInitAndRemovalReleaseGroupsAndTheControl) {
    auto control = NewControl();
    // The number identifies the object without holding it. A reference kept for the check would
    // itself keep the object alive and change the count read at the end.
    const int32_t cookie = plat::ObjPtr(control.get());
    int32_t removed = 0;
    {
        // The inner block lets go of the wrapper and both groups before the look-up below. While a
        // still held the removed group, its cookie would find it.
        auto wrapper = control->Groups();
        auto a = AddGroup(wrapper, {{"sCaption", "A"}});
        auto b = AddGroup(wrapper, {{"sCaption", "B"}});
        AddItem(a->get_Items(), {{"sText", "i"}});
        removed = plat::ObjPtr(a.get());
        wrapper->Remove(Variant(int32_t(1)));
    }
    EXPECT_EQ(plat::ObjectFromCookie(removed), nullptr); // the removed group is gone
    control->DeInit();
    EXPECT_FALSE(control->HasGroupCollection());
    EXPECT_EQ(control->Groups()->Count(), 0); // created again on demand
    // Asking for the count made a new collection, so it has to be released again before the last
    // reference count is read.
    control->DeInit();
    control.reset();
    // Still held by the fixture's list; its groups no longer hold it.
    EXPECT_EQ(plat::ObjectFromCookie(cookie)->RefCount(), 1u);
}

TEST_F(ModelTest, EveryInterfaceRowIsBound) {
    // Binding checks each row of the four interfaces against a member.
    EXPECT_NO_THROW(SideMenuGroups::Table());
    EXPECT_NO_THROW(SideMenuGroup::Table());
    EXPECT_NO_THROW(SideMenuItems::Table());
    EXPECT_NO_THROW(SideMenuItem::Table());
    // Compares addresses: the table has to refer to the one shared interface description, not to a
    // copy of it.
    EXPECT_EQ(&SideMenuItem::Table().Info(), &SideMenuItemInterface());
}
