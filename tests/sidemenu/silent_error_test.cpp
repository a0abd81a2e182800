// Going on after a failed statement with SilentError set: a later statement that uses the
// group or item the failed one should have looked up skips it instead of touching a missing
// object. The look-ups fail because a handler of the host removed the groups or items while
// the procedure ran, or because the caller named a group that is not there.

#include "input_fixture.h"

#include <functional>
#include <ostream>

namespace tavrin::test {
namespace {

using plat::Variant;

class SilentErrorInputTest : public MenuInputTest {
  protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        AddGroup("g1", 3);
        AddGroup("g2", 2);
        rows.clear();
    }

  public: // for the cases' steps
    using MenuInputTest::Group;
    using MenuInputTest::menu;
    using MenuInputTest::MoveOutside;
    using MenuInputTest::MoveToHeader;
    using MenuInputTest::MoveToItem;
    using MenuInputTest::Tick;
    Ref<HostedStub> hosted;
    void ClearGroupsOn(const char* event) {
        site->Events().On(event, [this](plat::Args&) { menu->get_Groups()->Clear(); });
    }
    void ClearItemsOn(const char* event) {
        site->Events().On(event, [this](plat::Args&) { Group(1)->get_Items()->Clear(); });
    }
};

struct Case {
    const char* name;
    // What happens before SilentError is set: the hover the case starts from and the
    // handler that removes what the procedure goes on to look up.
    std::function<void(SilentErrorInputTest&)> prepare;
    std::function<void(SilentErrorInputTest&)> act;
    Rows rows;      // the host's events from the act on
    int32_t groups; // the groups left
};

// gtest names a parameter by its name, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SilentErrorLookups : public SilentErrorInputTest,
                           public ::testing::WithParamInterface<Case> {};

const Case kCases[] = {
    // The header walk leaves header 1 (GroupLeave clears the groups), then looks up group 2,
    // which is gone.
    {"HeaderWalkAfterGroupLeave",
     [](SilentErrorInputTest& t) {
         t.MoveToHeader(1);
         t.ClearGroupsOn("GroupLeave");
     },
     [](SilentErrorInputTest& t) { t.MoveToHeader(2); },
     {"GroupLeave 1 g1"},
     0},
    // The leave watch raises GroupLeave for group 1, whose handler clears the groups; group 2
    // and its items are then looked up in vain.
    {"LeaveWatchAfterGroupLeave",
     [](SilentErrorInputTest& t) {
         t.MoveToHeader(1);
         t.MoveOutside();
         t.ClearGroupsOn("GroupLeave");
     },
     [](SilentErrorInputTest&) { SilentErrorInputTest::Tick(); },
     {"GroupLeave 1 g1"},
     0},
    // The item walk leaves item 1 (ItemLeave clears the group's items), then looks up item 2.
    {"ItemWalkAfterItemLeave",
     [](SilentErrorInputTest& t) {
         t.MoveToItem(1, 1);
         t.ClearItemsOn("ItemLeave");
     },
     [](SilentErrorInputTest& t) { t.MoveToItem(1, 2); },
     {"ItemLeave 1 g1 1 g1.1"},
     2},
    // The heights are measured group by group; a hosted control of group 1 clears the groups
    // when asked for its height, so group 2 is looked up in vain.
    {"HeightsAfterAHostedControlClearedTheGroups",
     [](SilentErrorInputTest& t) {
         t.hosted = plat::MakeRef<HostedStub>(t.menu->picGroups(1).hWnd(), 1500.0);
         t.Group(1)->putref_Container(t.hosted);
     },
     [](SilentErrorInputTest& t) {
         t.hosted->onHeight = [&t] { t.menu->get_Groups()->Clear(); };
         t.menu->CheckScrollBar();
     },
     {},
     0},
};

TEST_P(SilentErrorLookups, SkipWhatTheFailedLookUpShouldHaveFound) {
    const Case& c = GetParam();
    c.prepare(*this);
    rows.clear();
    SilentError = -1;
    c.act(*this);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(Reports(), Rows{});
    EXPECT_EQ(menu->get_Groups()->Count(), c.groups);
}

INSTANTIATE_TEST_SUITE_P(SidemenuInput, SilentErrorLookups, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// SetContainer with a group that is not there: the look-up fails and the step that moves the
// child into the group's body is skipped; the child stays where it was.
TEST_F(SilentErrorInputTest, SetContainerForAMissingGroupLeavesTheChildWhereItWas) {
    plat::HWND window = menu->picGroups(2).hWnd();
    const plat::HWND parent = plat::GetParent(window);
    Ref<plat::Object> hosted = plat::MakeRef<HostedStub>(window, 1500.0);
    SilentError = -1;
    menu->SetContainer(Variant("none"), hosted);
    EXPECT_EQ(Reports(), Rows{});
    EXPECT_EQ(plat::GetParent(window), parent);
    EXPECT_FALSE(Group(1)->get_Container());
    EXPECT_FALSE(Group(2)->get_Container());
}

} // namespace
} // namespace tavrin::test
