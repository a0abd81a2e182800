#include "winhelpers/Wheel.h"

#include "automation/dispatch.h"
#include "runtime/typelib.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/property.h"
#include "controls/tooltip.h"
#include "win32/window.h"
#include "win32/window_proc.h"
#include "winhelpers/basWheel.h"
#include "winhelpers_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace whtest {
namespace {

using tavrin::Wheel;

// The hooked window's own procedure: records what reaches it and answers 1000 + message.
std::vector<UINT> tReached;
// The answer shows who handled a message: 1000 + message comes from here, while 0 means the hook
// swallowed it. It also lets the window be created, since WM_NCCREATE needs a result other than 0
// and WM_CREATE one other than -1. The log is global because a window procedure has no object to
// write to.
LRESULT TargetProc(HWND, UINT msg, WPARAM, LPARAM) {
    tReached.push_back(msg);
    return LRESULT(1000 + msg);
}

const char* TargetClass() {
    // The static runs the registration once for all tests; registering the same class name again
    // would fail.
    static const char* name = [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = TargetProc;
        wc.lpszClassName = "WheelTarget";
        RegisterClassA(wc);
        return "WheelTarget";
    }();
    return name;
}

class WheelTest : public WindowHelpersTest {
  protected:
    void SetUp() override {
        WindowHelpersTest::SetUp();
        // The form covers 400 by 300 pixels from the origin, so a target starting at x = 500 lies
        // clear of it.
        target = CreateWindowExA(0, TargetClass(), "", WS_VISIBLE, 500, 0, 50, 50, 0);
        // Creating the window already sent it messages, which would otherwise appear in every
        // test's log.
        tReached.clear();
        // Read before any hook is set, so it is the value that each unhooking has to bring back.
        original = GetWindowLongA(target, GWL_WNDPROC);
        wheel = MakeRef<Wheel>();
        site = form->AddControl(wheel, "Wheel1");
        site->Events().On("WheelScroll", BindCallable<int16_t&, int16_t&, float&, float&>(
                                             [this](int16_t& r, int16_t& k, float& x, float& y) {
                                                 // The values are copied before r is overwritten, so
                                                 // events holds what the control passed in.
                                                 events.push_back({r, k, x, y});
                                                 r = 99; // changes by the handler are not used
                                             }));
    }
    void TearDown() override {
        // A test that has removed the control itself resets site, and this step is then skipped.
        if (site) form->RemoveControl(*site);
        site.reset();
        wheel.reset();
        WindowHelpersTest::TearDown();
    }
    void Hook() {
        // EnableWheel hooks the window stored at that moment, so the target has to be set first.
        wheel->put_hWndCapture(target);
        wheel->EnableWheel();
    }
    LRESULT SendWheel(int32_t delta, int32_t keys = 0, int32_t x = 0, int32_t y = 0) {
        // The key flags go into the low word and the delta into the high word, each cut to 16
        // bits, so a negative delta or coordinate survives as a signed word.
        return SendMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), MAKELPARAM(x, y));
    }

    // One event as received. The exact comparison of the floats is sound because the tests use
    // small whole numbers.
    struct Scroll {
        int16_t rotation, keys;
        float x, y;
        bool operator==(const Scroll&) const = default;
    };
    std::vector<Scroll> events;
    HWND target = 0;
    LONG original = 0;
    Ref<Wheel> wheel;
    Ref<ControlSite> site;
};

TEST_F(WheelTest, NothingHappensWithoutAWindowOrBeforeEnable) {
    wheel->DisableWheel();
    wheel->EnableWheel(); // hWndCapture 0
    EXPECT_FALSE(wheel->WheelActive());
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    EXPECT_EQ(GetPropA(wheel->hwnd(), tavrin::kOldWheelProcProperty), 0);
    wheel->put_hWndCapture(target);
    EXPECT_EQ(wheel->get_hWndCapture(), target);
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original) << "the put only stores";
    // Nothing was hooked, so no procedure was saved; writing one back here would replace the
    // target's own with 0.
    wheel->DisableWheel();
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WheelTest, EnableLinksTheWindowsAndASecondEnableKeepsTheSavedProcedure) {
    Hook();
    EXPECT_TRUE(wheel->WheelActive());
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), ProcCookie(&tavrin::WheelProc));
    // These three properties are the chain WheelProc depends on: the target names the wheel's
    // window, and that window holds the object pointer and the procedure to call next.
    EXPECT_EQ(GetPropA(target, tavrin::kWheelWndProperty), wheel->hwnd());
    EXPECT_EQ(GetPropA(wheel->hwnd(), tavrin::kWheelPtrProperty), ObjPtr(wheel.get()));
    EXPECT_EQ(GetPropA(wheel->hwnd(), tavrin::kOldWheelProcProperty), original);
    // WheelProc is now the target's current procedure. If it were saved as the previous one,
    // forwarding a message would call WheelProc again without end.
    wheel->EnableWheel();
    EXPECT_EQ(GetPropA(wheel->hwnd(), tavrin::kOldWheelProcProperty), original);

    wheel->DisableWheel();
    EXPECT_FALSE(wheel->WheelActive());
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    for (auto [window, name] : {std::pair{target, tavrin::kWheelWndProperty},
                                {wheel->hwnd(), tavrin::kWheelPtrProperty},
                                {wheel->hwnd(), tavrin::kOldWheelProcProperty}})
        EXPECT_EQ(RemovePropA(window, name), 0) << name << " is gone";
    EXPECT_EQ(SendWheel(120), LRESULT(1000 + WM_MOUSEWHEEL)) << "unhooked";
    EXPECT_TRUE(events.empty());
}

TEST_F(WheelTest, WheelMessagesBecomeEventsAndAreSwallowed) {
    Hook();
    struct Case {
        int32_t delta;
        int16_t rotation;
    };
    // The rotation is delta / 120 rounded to the nearest whole number, with halves going to the
    // even one: 60 gives 0.5 and so 0, 180 gives 1.5 and so 2, -180 gives -2. An event is raised
    // even when the rotation is 0.
    const Case cases[] = {{120, 1}, {-120, -1}, {60, 0}, {180, 2}, {240, 2}, {-180, -2}};
    for (const Case& c : cases) {
        events.clear();
        // The negative x shows that coordinates are read as signed words; unsigned, -5 would
        // arrive as 65531.
        EXPECT_EQ(SendWheel(c.delta, MK_SHIFT | MK_LBUTTON, -5, 700), 0);
        ASSERT_EQ(events.size(), 1u) << c.delta;
        EXPECT_EQ(events[0], (Scroll{c.rotation, int16_t(MK_SHIFT | MK_LBUTTON), -5.0f, 700.0f}))
            << c.delta;
    }
    EXPECT_TRUE(tReached.empty()) << "the window never sees its wheel messages";
}

TEST_F(WheelTest, OtherMessagesReachThePreviousProcedureWithTheirResult) {
    Hook();
    // WM_MOUSEHWHEEL is included to show that only the vertical wheel is taken; the horizontal one
    // passes like any other message.
    for (UINT msg : {WM_MOUSEMOVE, WM_MOUSEHWHEEL, WM_KEYDOWN, WM_USER + 3})
        EXPECT_EQ(SendMessageA(target, msg, 1, 2), LRESULT(1000 + msg)) << msg;
    EXPECT_EQ(tReached, (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEHWHEEL, WM_KEYDOWN, WM_USER + 3}));
    EXPECT_TRUE(events.empty());
}

TEST_F(WheelTest, AHandlerThatPumpsReceivesANestedWheelMessage) {
    Hook();
    std::vector<std::string> rows;
    site->Events().On(
        "WheelScroll",
        BindCallable<int16_t&, int16_t&, float&, float&>([&](int16_t& r, int16_t&, float&, float&) {
            rows.push_back("begin " + std::to_string(r));
            // Only the outer call posts. The nested event has rotation -240 / 120 = -2, so the
            // recursion ends after one level.
            if (r == 1) {
                PostMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0);
                DoEvents();
            }
            rows.push_back("end " + std::to_string(r));
        }));
    SendWheel(120);
    // The nested event runs completely inside the outer one, and the outer handler still sees its
    // own rotation of 1 afterwards.
    EXPECT_EQ(rows, (std::vector<std::string>{"begin 1", "begin -2", "end -2", "end 1"}));
}

TEST_F(WheelTest, TerminateUnhooks) {
    Hook();
    // The handle is read now because the window no longer exists once the control is removed.
    HWND own = wheel->hwnd();
    // The fixture's wheel still holds a reference, so the unhooking must come from leaving the
    // form and not from the last release.
    form->RemoveControl(*site);
    site.reset();
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    EXPECT_EQ(GetPropA(target, tavrin::kWheelWndProperty), 0);
    EXPECT_FALSE(IsWindow(own));
}

TEST_F(WheelTest, KeepsTheSizeOfItsPicture) {
    EXPECT_EQ(site->Width(), 32);
    EXPECT_EQ(site->Height(), 32);
    site->Move(0, 0, 100, 70);
    EXPECT_EQ(site->Width(), 32);
    EXPECT_EQ(site->Height(), 32);
    // The control measures itself in twips: 32 pixels at 15 twips each.
    EXPECT_FLOAT_EQ(wheel->Width(), 480);
}

TEST_F(WheelTest, IsSitedByProgIdAndBoundLateByDispId) {
    Ref<ControlSite> byName = form->AddControl(tavrin::kWheelProgId, "Wheel2");
    ASSERT_TRUE(byName);
    Dispatch d(Ref<Object>(byName->Control()));
    Args put{Variant(int32_t(target))};
    d.Invoke(tavrin::PropId(0), InvokeKind::PropertyPut, put);
    Args none;
    // Member ids are fixed numbers that callers may have bound to: property 0 is hWndCapture,
    // method 4 enables and method 3 disables, as the checks below show.
    d.Invoke(tavrin::MethodId(4), InvokeKind::Method, none);
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), ProcCookie(&tavrin::WheelProc));
    EXPECT_EQ(CLng(d.Get("hWndCapture")), target);
    d.Invoke(tavrin::MethodId(3), InvokeKind::Method, none);
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    form->RemoveControl(*byName);
}

TEST_F(WheelTest, AWheelThatIsGoneIsReportedFromTheWindowProcedure) {
    Hook();
    // Clears the object pointer but leaves the hook in place, so WheelProc runs and finds no Wheel
    // behind it.
    SetPropA(wheel->hwnd(), tavrin::kWheelPtrProperty, 0);
    // The error is handled inside WheelProc: one report, a result of 0, and the message is not
    // passed on to the target.
    EXPECT_EQ(SendWheel(120), 0);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("Error no.: 91"), std::string::npos) << Reports()[0];
    EXPECT_NE(Reports()[0].find("Module: Modul basWheel"), std::string::npos);
    EXPECT_NE(Reports()[0].find("Line/Procedure: 40/WheelProc"), std::string::npos);
    EXPECT_TRUE(tReached.empty());
}

// Silenced, the failed look-up is skipped and the call through the missing wheel fails in
// its turn: nothing is called, nothing reported, the message is still swallowed.
TEST_F(WheelTest, AWheelThatIsGoneUnderSilentErrorCallsNothing) {
    Hook();
    SetPropA(wheel->hwnd(), tavrin::kWheelPtrProperty, 0);
    tavrin::SilentError = -1;
    EXPECT_EQ(SendWheel(120), 0);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tReached.empty());
}

TEST_F(WheelTest, AWheelWithoutItsOwnWindowHooksNothing) {
    // Never placed on a form, so it has no window of its own to carry the properties for the
    // pointer and the saved procedure.
    Ref<Wheel> unsited = MakeRef<Wheel>();
    unsited->put_hWndCapture(target);
    unsited->EnableWheel();
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original) << "no place to keep the hook";
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("30/Subclass"), std::string::npos) << Reports()[0];
    // With reports silenced the failure leaves no trace in a message box, so the procedure itself
    // is checked again. TearDown sets the flag back to 0.
    tavrin::SilentError = -1;
    unsited->EnableWheel();
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original) << "also when errors are silenced";
}

// The side menu's window carries both hooks: the wheel's first, then the tool tip's
// subclass over it. Both see their messages; unhooking the wheel first (as the side menu
// terminates) and then destroying the tip leaves the original procedure in place.
TEST_F(WheelTest, AToolTipOnTheHookedWindowAndTheHookGetAlong) {
    Hook();
    InitCommonControls();
    HWND tip =
        CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, form->hWnd());
    std::string text = "tip";
    MessageBuffer textBuffer(text);
    TOOLINFOA ti;
    ti.cbSize = sizeof ti;
    // TTF_SUBCLASS makes the tip hook the target as well, which puts its procedure on top of
    // WheelProc.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.uId = target;
    ti.lpszText = textBuffer.Cookie();
    MessageBuffer record(ti);
    ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, record.Cookie()));

    EXPECT_EQ(SendWheel(120), 0);
    EXPECT_EQ(events.size(), 1u);
    // Inside the target, which spans x from 500 to 550 and y from 0 to 50.
    InjectMouseMove(510, 10);
    DoEvents();
    CurrentVirtualClock()->Advance(500);
    EXPECT_TRUE(GetShownToolTip(tip));
    // The move passed through both hooks and reached the target exactly once, while the wheel
    // message stopped at WheelProc.
    EXPECT_EQ(std::count(tReached.begin(), tReached.end(), WM_MOUSEMOVE), 1);
    EXPECT_EQ(std::count(tReached.begin(), tReached.end(), WM_MOUSEWHEEL), 0);

    wheel->DisableWheel();
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    // The tip found WheelProc in place when it hooked the target. Putting that back now would
    // revive a hook whose properties are gone.
    DestroyWindow(tip);
    EXPECT_EQ(GetWindowLongA(target, GWL_WNDPROC), original);
    EXPECT_EQ(SendMessageA(target, WM_USER, 0, 0), LRESULT(1000 + WM_USER));
}

TEST(basWheel, LowAndHighWordsAreSigned) {
    struct Case {
        uint32_t value;
        int16_t low, high;
    };
    // The last mixed case is the critical one: 0xFF88FFFB is -7798789, and dividing by 65536 with
    // truncation gives -119, while the high word is -120. The low word, 0xFFFB, is -5.
    const Case cases[] = {
        {0x0000FFFFu, -1, 0},     {0x00008000u, -32768, 0}, {0x00007FFFu, 32767, 0},
        {0x80000000u, 0, -32768}, {0xFFFF0000u, 0, -1},     {0x7FFF0001u, 1, 32767},
        {0x00780000u, 0, 120},    {0xFF88FFFBu, -5, -120},  {0u, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t v = int32_t(c.value);
        EXPECT_EQ(tavrin::LOWORD(v), c.low) << std::hex << c.value;
        EXPECT_EQ(tavrin::HIWORD(v), c.high) << std::hex << c.value;
        EXPECT_EQ(v, int32_t(c.value)) << "the argument is left as it was";
    }
}

} // namespace
} // namespace whtest
