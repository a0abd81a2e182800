#include "winhelpers/QI.h"
#include "winhelpers/frmToolTip.h"
#include "winhelpers/xpToolTip.h"

#include "automation/dispatch.h"
#include "framework/members.h"
#include "framework/user_control.h"
#include "support/modal_form.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "controls/tooltip.h"
#include "win32/window.h"
#include "win32/window_proc.h"
#include "winhelpers_fixture.h"

#include <string>

namespace whtest {
namespace {

using tavrin::frmToolTip;
using tavrin::QI;
using tavrin::xpToolTip;

// A control as the tool-tip classes see it: late-bound "hwnd" and, when given, "Container".
class FakeControl : public Object {
  public:
    explicit FakeControl(HWND window, Ref<Object> container = nullptr) {
        members_.Property("hwnd", [window] { return Variant(int32_t(window)); });
        // Without a container the member is not registered at all, so looking up its name fails
        // instead of yielding Nothing. With one, the getter's captured Ref keeps the container
        // alive as long as this control.
        if (container) members_.Property("Container", [container] { return Variant(container); });
    }
    bool GetIDOfName(std::string_view name, DispId& id) const override {
        return members_.Find(name, id);
    }
    Variant Invoke(DispId id, InvokeKind kind, Args& args) override {
        return members_.Invoke(id, kind, args);
    }

  private:
    LateMembers members_;
};

// Holds two windows, their control wrappers and an xpToolTip that has no window yet; each test
// decides when and on which form Create runs.
class ToolTipTest : public WindowHelpersTest {
  protected:
    void SetUp() override {
        WindowHelpersTest::SetUp();
        toolWindow = testsupport::MakeRecordingWindow(form->hWnd(), 20, 30, 100, 40);
        otherWindow = testsupport::MakeRecordingWindow(form->hWnd(), 20, 100, 100, 40);
        control = Variant(MakeRef<FakeControl>(toolWindow));
        other = Variant(MakeRef<FakeControl>(otherWindow));
        tip = MakeRef<xpToolTip>();
    }
    void TearDown() override {
        // Releasing the tip destroys its window, so this comes before the base class unloads the
        // form that owns it.
        tip.reset();
        WindowHelpersTest::TearDown();
    }
    Variant FormVariant(Form& f) { return Variant(Ref<Object>(&f)); }
    bool CreateOnForm() {
        Variant parent = FormVariant(*form);
        return tip->Create(parent);
    }
    // Taking the text by value gives AddTool a named string to work on, so tests can pass
    // literals.
    bool Add(Variant& c, std::string text) { return tip->AddTool(c, text); }
    // The screen point at (x, y) of a window's client area.
    POINT At(HWND window, int32_t x, int32_t y) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        return p;
    }
    // Expects screen coordinates, hence At. DoEvents delivers the injected move before the caller
    // advances the clock, so the initial delay counts from here.
    void RestAt(POINT p) {
        InjectMouseMove(p.x, p.y);
        DoEvents();
    }

    HWND toolWindow = 0, otherWindow = 0;
    Variant control, other;
    Ref<xpToolTip> tip;
};

TEST_F(ToolTipTest, CreateWithoutAFormCreatesNothingAndLeavesEveryMemberIdle) {
    // An Empty value, a string that merely names a form, and an object that is no form: all three
    // are refused.
    for (Variant notAForm : {Variant(), Variant("frmToolTip"), control}) {
        EXPECT_FALSE(tip->Create(notAForm));
        EXPECT_EQ(tip->get_hwnd(), 0);
    }
    EXPECT_FALSE(Add(control, "tip"));
    EXPECT_FALSE(tip->RemoveTool(control));
    EXPECT_EQ(tip->get_ToolCount(), 0);
    EXPECT_EQ(tip->get_ToolText(control), "");
    // The put has no window to send to and the value is not kept for a later Create, so the getter
    // still gives 0.
    tip->put_MaxTipWidth(100);
    EXPECT_EQ(tip->get_MaxTipWidth(), 0);
    EXPECT_EQ(tip->get_DelayTime(2), 0);
    EXPECT_EQ(tip->get_BackColor(), 0u);
    EXPECT_EQ(tip->get_Margin(0), 0);
    EXPECT_EQ(tip->get_MaxTextLen(), 0);
    // A missing window counts as a normal state, not as an error, so not one of the calls above
    // may raise a report.
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ToolTipTest, TwoCreatesGiveOneWindowOwnedByTheFirstForm) {
    frmToolTip& owner = DefaultInstance<frmToolTip>();
    EXPECT_FALSE(owner.IsLoaded());
    Variant first = FormVariant(owner);
    ASSERT_TRUE(tip->Create(first));
    EXPECT_TRUE(owner.IsLoaded()) << "loaded by asking for its window";
    EXPECT_FALSE(owner.Visible()) << "never shown";
    HWND window = tip->get_hwnd();
    EXPECT_EQ(GetClassName(window), "tooltips_class32");
    EXPECT_EQ(ToolTipOwner(window), owner.hWnd());
    // A second Create with another form still answers True, but the window and its owner stay
    // those of the first call.
    EXPECT_TRUE(CreateOnForm());
    EXPECT_EQ(tip->get_hwnd(), window);
    EXPECT_EQ(ToolTipOwner(window), owner.hWnd());
    EXPECT_EQ(&DefaultInstance<frmToolTip>(), &owner) << "one per thread";

    tip.reset(); // Class_Terminate destroys the window
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ToolTipTest, AddToolTwiceKeepsTheFirstTextAndQICreateUpdatesIt) {
    ASSERT_TRUE(CreateOnForm());
    EXPECT_TRUE(Add(control, "first"));
    EXPECT_FALSE(Add(control, "second"));
    EXPECT_EQ(tip->get_ToolCount(), 1);
    EXPECT_EQ(tip->get_ToolText(control), "first");
    // The length of "first" plus its terminating null, 5 + 1. The refused "second" would have made
    // it 7.
    EXPECT_EQ(tip->get_MaxTextLen(), 6);

    Ref<QI> qi = MakeRef<QI>();
    std::string text = "a longer text";
    int16_t delay = 5000, width = 240;
    // The first pass creates the window and adds the tool; the second finds the tool registered
    // and has to take the update path, so the count stays 1.
    for (int pass = 0; pass < 2; ++pass)
        qi->Create(FormVariant(*form), control, text, delay, width);
    xpToolTip& inner = *qi->TipObject();
    EXPECT_EQ(inner.get_ToolCount(), 1);
    EXPECT_EQ(inner.get_ToolText(control), text);
    EXPECT_EQ(inner.get_DelayTime(2), 5000);
    EXPECT_EQ(inner.get_MaxTipWidth(), 240);
    text = "b";
    qi->Create(FormVariant(*form), control, text, delay, width);
    EXPECT_EQ(inner.get_ToolText(control), "b");
    // "a longer text" needs 13 + 1 characters. The new text "b" would need only 2, but the limit
    // is kept.
    EXPECT_EQ(inner.get_MaxTextLen(), 14) << "only grows";
    qi->Remove(control);
    EXPECT_EQ(inner.get_ToolCount(), 0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ToolTipTest, WindowsWithoutAToolChangeNothing) {
    ASSERT_TRUE(CreateOnForm());
    ASSERT_TRUE(Add(control, "mine"));
    EXPECT_FALSE(tip->RemoveTool(other));
    EXPECT_EQ(tip->get_ToolText(other), "");
    // Setting the text of an unregistered window must neither add a tool nor raise the text limit,
    // which stays at 5 for "mine" and its null.
    tip->put_ToolText(other, "a text far longer than any other");
    EXPECT_EQ(tip->get_ToolCount(), 1);
    EXPECT_EQ(tip->get_MaxTextLen(), 5);
    EXPECT_EQ(tip->get_ToolText(control), "mine");
    EXPECT_TRUE(tip->RemoveTool(control));
    EXPECT_FALSE(tip->RemoveTool(control));
    EXPECT_EQ(tip->get_ToolCount(), 0);
}

TEST_F(ToolTipTest, TheToolRecordNamesTheContainersWindow) {
    ASSERT_TRUE(CreateOnForm());
    Variant contained(MakeRef<FakeControl>(toolWindow, MakeRef<FakeControl>(form->hWnd())));
    ASSERT_TRUE(Add(contained, "in a container"));
    ASSERT_TRUE(Add(other, "no container member"));
    TOOLINFOA ti;
    // The size field tells the tool-tip window which layout of the record it is given, so it is
    // set before the record is sent.
    ti.cbSize = sizeof ti;
    MessageBuffer record(ti);
    ASSERT_TRUE(SendMessageA(tip->get_hwnd(), TTM_ENUMTOOLSA, 0, record.Cookie()));
    EXPECT_EQ(ti.hwnd, form->hWnd());
    EXPECT_EQ(ti.uId, toolWindow);
    // 17 is TTF_IDISHWND (1) plus TTF_SUBCLASS (16): uId holds a window handle, and the tip
    // listens to that window's mouse messages itself.
    EXPECT_EQ(ti.uFlags, 17u);
    ASSERT_TRUE(SendMessageA(tip->get_hwnd(), TTM_ENUMTOOLSA, 1, record.Cookie()));
    // A control without "Container" leaves the owner handle at 0 but is registered all the same.
    EXPECT_EQ(ti.hwnd, 0);
    EXPECT_TRUE(Reports().empty()) << "the container look-up ignores its errors";
}

TEST_F(ToolTipTest, SettingsGoToTheWindowAsTheirMessagesSay) {
    ASSERT_TRUE(CreateOnForm());
    HWND w = tip->get_hwnd();
    // Zero and negative widths both mean no limit and reach the window as -1.
    for (int16_t unlimited : {int16_t(0), int16_t(-5)}) {
        tip->put_MaxTipWidth(unlimited);
        EXPECT_EQ(SendMessageA(w, TTM_GETMAXTIPWIDTH, 0, 0), -1);
        EXPECT_EQ(tip->get_MaxTipWidth(), -1);
    }
    tip->put_MaxTipWidth(240);
    EXPECT_EQ(tip->get_MaxTipWidth(), 240);

    tip->put_DelayTime(6, 4321);
    EXPECT_EQ(SendMessageA(w, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 4321) << "6 And 3 = 2";
    EXPECT_EQ(tip->get_DelayTime(2), 4321);
    // Index 3 is the initial delay. It still has its default of 500 ms, so the put above changed
    // the display time alone.
    EXPECT_EQ(tip->get_DelayTime(3), 500);

    tip->put_Margin(1, 6);
    // Sides run from 0 to 3 and, unlike the delay index, are not masked: 7 And 3 would be 3, and
    // the loop below would then find 9 on that side.
    tip->put_Margin(7, 9);
    EXPECT_EQ(tip->get_Margin(1), 6);
    EXPECT_EQ(tip->get_Margin(7), 0);
    for (int32_t side : {0, 2, 3})
        EXPECT_EQ(tip->get_Margin(side), 0) << side;

    uint32_t fore = tip->get_ForeColor();
    EXPECT_EQ(tip->get_ForeColor(), fore) << "reading changes nothing";
    // Two different colours, so a put that reached the wrong one of the pair would show.
    tip->put_ForeColor(0x0000FF);
    tip->put_BackColor(0x00FF00);
    EXPECT_EQ(tip->get_ForeColor(), 0x0000FFu);
    EXPECT_EQ(tip->get_BackColor(), 0x00FF00u);
}

TEST_F(ToolTipTest, TextsStopAtTheirFirstNul) {
    ASSERT_TRUE(CreateOnForm());
    // The explicit length of 5 keeps the embedded null and the "cd" behind it in the string.
    ASSERT_TRUE(Add(control, std::string("ab\0cd", 5)));
    EXPECT_EQ(tip->get_ToolText(control), "ab");
    // The limit counts the whole string, 5 + 1, although only "ab" can be read back.
    EXPECT_EQ(tip->get_MaxTextLen(), 6);
}

TEST_F(ToolTipTest, AnEmptyTextRegistersAToolThatShowsNoTip) {
    ASSERT_TRUE(CreateOnForm());
    EXPECT_TRUE(Add(control, ""));
    EXPECT_EQ(tip->get_ToolCount(), 1);
    EXPECT_EQ(tip->get_ToolText(control), "");
    RestAt(At(toolWindow, 10, 10));
    // Four times the 500 ms initial delay, so a tip that was merely late would have appeared by
    // now.
    CurrentVirtualClock()->Advance(2000);
    EXPECT_FALSE(GetShownToolTip(tip->get_hwnd()));
}

TEST_F(ToolTipTest, ATipShowsOverItsWindowAfterTheInitialDelayAndGoesAfterTheDisplayTime) {
    Ref<QI> qi = MakeRef<QI>();
    std::string text = "Öffnet die Gruppe";
    int16_t delay = 5000, width = 240;
    qi->Create(FormVariant(DefaultInstance<frmToolTip>()), control, text, delay, width);
    HWND w = qi->TipObject()->get_hwnd();
    POINT p = At(toolWindow, 10, 10);
    RestAt(p);
    // One millisecond short of the 500 ms initial delay; the next step reaches it exactly.
    CurrentVirtualClock()->Advance(499);
    EXPECT_FALSE(GetShownToolTip(w));
    CurrentVirtualClock()->Advance(1);
    auto shown = GetShownToolTip(w);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->tool, toolWindow);
    EXPECT_EQ(shown->text, text);
    EXPECT_EQ(shown->rect.left, p.x);
    // The display time of 5000 ms counts from the moment the tip appeared: it is still there after
    // 4999 and gone one millisecond later.
    CurrentVirtualClock()->Advance(4999);
    EXPECT_TRUE(GetShownToolTip(w));
    CurrentVirtualClock()->Advance(1);
    EXPECT_FALSE(GetShownToolTip(w));

    // Over the other window the removed tool shows nothing.
    qi->Remove(control);
    // A new point in toolWindow, whose tool has been removed; 1000 ms is twice the initial delay.
    RestAt(At(toolWindow, 20, 20));
    CurrentVirtualClock()->Advance(1000);
    EXPECT_FALSE(GetShownToolTip(w));
}

// The side menu hands itself over as its framework object ("hWnd", no "Container").
class Plain : public UserControl {};

TEST_F(ToolTipTest, AUserControlIsAToolByItsOwnWindow) {
    Ref<Plain> uc = MakeRef<Plain>();
    Ref<ControlSite> site = form->AddControl(uc, "Plain1");
    Ref<QI> qi = MakeRef<QI>();
    std::string text = "Gruppe";
    int16_t delay = 5000, width = 240;
    qi->Create(FormVariant(DefaultInstance<frmToolTip>()), Variant(uc->UserControlObject()), text,
               delay, width);
    TOOLINFOA ti;
    ti.cbSize = sizeof ti;
    MessageBuffer record(ti);
    ASSERT_TRUE(SendMessageA(qi->TipObject()->get_hwnd(), TTM_ENUMTOOLSA, 0, record.Cookie()));
    EXPECT_EQ(ti.uId, uc->hWnd());
    EXPECT_EQ(ti.hwnd, 0);
    EXPECT_TRUE(Reports().empty());
    // Takes the control off the form while the test still holds its site, before the fixture
    // unloads the form.
    form->RemoveControl(*site);
}

TEST_F(ToolTipTest, TheFacadeIsBoundLate) {
    Ref<QI> qi = MakeRef<QI>();
    Dispatch late{Ref<Object>(qi)};
    // The arguments follow the order of QI's Create: form, control, text, delay, width. The width
    // of 0 arrives as no limit, which reads back as -1.
    Args args{FormVariant(*form), control, Variant("late"), Variant(int16_t(3000)),
              Variant(int16_t(0))};
    late.Call("Create", args);
    ASSERT_TRUE(qi->TipObject());
    EXPECT_EQ(qi->TipObject()->get_ToolText(control), "late");
    EXPECT_EQ(qi->TipObject()->get_DelayTime(2), 3000);
    EXPECT_EQ(qi->TipObject()->get_MaxTipWidth(), -1);
    late.Call("Remove", {control});
    EXPECT_EQ(qi->TipObject()->get_ToolCount(), 0);
    EXPECT_EQ(testsupport::CaptionShownModally("TavrinSideMenu.TavrinAbout", [&] { late.Call("About"); }),
              "Tavrin About");
}

TEST_F(ToolTipTest, ErrorsAreReportedOnceByTheFailingMember) {
    ASSERT_TRUE(CreateOnForm());
    Variant notAControl("text");
    // A string has no "hwnd" member to look up. AddTool handles that error itself: it reports
    // once, returns False and lets nothing through to the caller.
    EXPECT_FALSE(Add(notAControl, "tip"));
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("Module: Klassenmodul xpToolTip"), std::string::npos)
        << Reports()[0];
    EXPECT_NE(Reports()[0].find("Line/Procedure: 10/AddTool"), std::string::npos);
    EXPECT_EQ(tip->get_ToolCount(), 0);
}

TEST_F(ToolTipTest, RemoveBeforeCreateMakesAWindowlessTipAndAboutShowsTheDialog) {
    Ref<QI> qi = MakeRef<QI>();
    // Remove makes the xpToolTip object if there is none, but only Create gives it a window.
    // Removing a tool from such a tip does nothing and reports nothing.
    qi->Remove(control);
    ASSERT_TRUE(qi->TipObject());
    EXPECT_EQ(qi->TipObject()->get_hwnd(), 0);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(testsupport::CaptionShownModally("TavrinSideMenu.TavrinAbout", [&] { qi->About(); }),
              "Tavrin About");
    EXPECT_TRUE(Reports().empty());
}

} // namespace
} // namespace whtest
