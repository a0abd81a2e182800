/*
 * Feeds injected mouse, wheel and key events through the message queue and checks which window
 * receives them, with which key flags and coordinates. Each test starts with a top window and a
 * child inside it, both logging what they receive, and an emptied log. Injection puts events in
 * the queue and DoEvents delivers them, so the tests pump before they read the log. Capture,
 * focus, disabled windows, key state and the shown cursor are covered in turn.
 */
#include "support/message_log.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace testsupport;

namespace {

class Input : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        top = MakeRecordingWindow(0, 100, 100, 200, 200);
        child = MakeRecordingWindow(top, 10, 10, 50, 50); // screen 110..160
        // Drops whatever creating the two windows logged, so that each test sees just the messages
        // it causes.
        MessageLog().clear();
    }
    // Keeps the mouse messages and leaves out others such as focus and capture changes, so that
    // expected lists stay exact.
    std::vector<Logged> Mouse() {
        return OnlyMessages({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                             WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MOUSEWHEEL});
    }
    HWND top = 0;
    HWND child = 0;
};

TEST_F(Input, MouseGoesToTheDeepestWindowInItsClientCoordinates) {
    InjectMouseMove(120, 125);
    InjectMouseDown(MouseButton::Left);
    InjectMouseMove(200, 210);
    InjectMouseDown(MouseButton::Right);
    InjectMouseUp(MouseButton::Left);
    InjectMouseUp(MouseButton::Right);
    EXPECT_TRUE(Mouse().empty()); // queued until the pump
    DoEvents();
    // Positions are relative to the receiving window: 120,125 minus the child's origin 110,110 is
    // 10,15, and 200,210 minus 100,100 is 100,110. The flags describe the buttons after the event,
    // so a press includes its own button and a release does not.
    EXPECT_EQ(FirstDifference(Mouse(), {{child, WM_MOUSEMOVE, 0, MAKELPARAM(10, 15)},
                                        {child, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 15)},
                                        {top, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 110)},
                                        {top, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(100, 110)},
                                        {top, WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(100, 110)},
                                        {top, WM_RBUTTONUP, 0, MAKELPARAM(100, 110)}}),
              "");
    POINT p;
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p, (POINT{200, 210}));
}

TEST_F(Input, CaptureRoutesAReleaseOutsideTheWindowToTheCapturer) {
    InjectMouseMove(120, 120);
    InjectMouseDown(MouseButton::Middle);
    DoEvents();
    // SetCapture returns the previous holder, here none.
    EXPECT_EQ(SetCapture(child), 0);
    EXPECT_EQ(GetCapture(), child);
    // Captured positions may be negative: 20,30 minus the child's origin 110,110 gives -90,-80.
    InjectMouseMove(20, 30); // outside every window
    InjectMouseUp(MouseButton::Middle);
    DoEvents();
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), 0);
    // With the capture released, the same point belongs to no window, so the expected list has no
    // fifth entry.
    InjectMouseMove(20, 30);
    DoEvents();
    EXPECT_EQ(FirstDifference(Mouse(), {{child, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)},
                                        {child, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(10, 10)},
                                        {child, WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(-90, -80)},
                                        {child, WM_MBUTTONUP, 0, MAKELPARAM(-90, -80)}}),
              "");
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_CAPTURECHANGED}), {{child, WM_CAPTURECHANGED, 0, 0}}), "");
}

TEST_F(Input, CaptureMovesAndDiesWithItsWindow) {
    EXPECT_EQ(SetCapture(child), 0);
    EXPECT_EQ(SetCapture(top), child);
    // The loser of the capture is told, and lParam names the window that took it. A plain release,
    // as in the test before, sends 0 there.
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_CAPTURECHANGED}), {{child, WM_CAPTURECHANGED, 0, top}}), "");
    DestroyWindow(top);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(SetCapture(top), 0);
    InjectMouseMove(120, 120);
    // The event still counts as handled by the pump although no window receives it.
    EXPECT_EQ(DoEvents(), 1); // delivered to nobody, without a crash
}

TEST_F(Input, WheelCarriesDistanceKeysAndSignedScreenPosition) {
    InjectKeyDown(VK_SHIFT);
    InjectMouseMove(130, 140);
    InjectMouseDown(MouseButton::Left);
    InjectMouseWheel(-240);
    InjectMouseUp(MouseButton::Left);
    InjectKeyUp(VK_SHIFT);
    InjectMouseMove(-3, -70); // left of and above the primary screen
    InjectMouseWheel(120);
    // The second wheel event lies outside both windows and reaches the child through this capture,
    // which is set after the injection but before the pump.
    SetCapture(child);
    DoEvents();
    std::vector<Logged> wheel;
    for (const Logged& m : OnlyMessages({WM_MOUSEWHEEL}))
        if (m.hwnd == child) wheel.push_back(m); // the default handling passes it on to top
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].hwnd, child);
    // As a 16-bit value -240 is 0xFF10, and MK_LBUTTON (1) with MK_SHIFT (4) gives 5. The button
    // and Shift were released before the second event, so its low word is 0 and its high word is
    // 0x78, which is 120.
    EXPECT_EQ(wheel[0].wParam, 0xFF100005u); // high word -240, low word MK_LBUTTON | MK_SHIFT
    EXPECT_EQ(HiWordSigned(wheel[0].wParam), -240);
    EXPECT_EQ(wheel[0].lParam, MAKELPARAM(130, 140));
    EXPECT_EQ(wheel[1].wParam, 0x00780000u);
    // Wheel positions stay in screen pixels, unlike those of the other mouse messages. As 16-bit
    // values -70 is 0xFFBA and -3 is 0xFFFD, so both halves must be read back as signed.
    EXPECT_EQ(uint32_t(wheel[1].lParam), 0xFFBAFFFDu); // y -70, x -3 in screen pixels
    EXPECT_EQ(LoWordSigned(uint32_t(wheel[1].lParam)), -3);
    EXPECT_EQ(HiWordSigned(uint32_t(wheel[1].lParam)), -70);
}

TEST_F(Input, DisabledWindowAndItsChildrenGetNoMouseInput) {
    // Covers screen 110..130, so the move to 115,115 is over it and the move to 125,145 is over
    // the child alone.
    HWND grandChild = MakeRecordingWindow(child, 0, 0, 20, 20);
    EnableWindow(child, FALSE_);
    InjectMouseMove(115, 115); // over the grand child
    InjectMouseMove(125, 145); // over the child
    InjectMouseMove(250, 250); // over the enabled parent
    DoEvents();
    // The two moves over the disabled branch are swallowed and not handed to the enabled parent;
    // the third gives 250 - 100 = 150 on each axis.
    EXPECT_EQ(FirstDifference(Mouse(), {{top, WM_MOUSEMOVE, 0, MAKELPARAM(150, 150)}}), "");
    EXPECT_EQ(SetFocus(grandChild), 0); // no keyboard focus either
}

TEST_F(Input, KeysGoToTheFocusWindow) {
    InjectKeyDown('A'); // no focus: dropped
    // Pumps before the focus is set, so that this key meets a thread without a focus window.
    DoEvents();
    SetFocus(child);
    InjectKeyDown(VK_RETURN);
    InjectChar(0x00FC);  // ü
    // 0x1F600 - 0x10000 is 0xF600. Its upper ten bits, 0x3D, added to 0xD800 give 0xD83D, and its
    // lower ten, 0x200, added to 0xDC00 give 0xDE00, so one character arrives as two WM_CHAR
    // messages.
    InjectChar(0x1F600); // beyond 16 bits: its surrogate pair
    InjectChar(0xFFFF);
    InjectKeyUp(VK_RETURN);
    DoEvents();
    // lParam carries a repeat count of 1. A key release also sets bits 30 and 31 (the key was
    // down, and is now going up), which makes 0xC0000001.
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SETFOCUS}),
                              {{child, WM_SETFOCUS, 0, 0},
                               {child, WM_KEYDOWN, WPARAM(VK_RETURN), 1},
                               {child, WM_CHAR, 0xFC, 1},
                               {child, WM_CHAR, 0xD83D, 1},
                               {child, WM_CHAR, 0xDE00, 1},
                               {child, WM_CHAR, 0xFFFF, 1},
                               {child, WM_KEYUP, WPARAM(VK_RETURN), LPARAM(0xC0000001u)}}),
              "");
    EXPECT_EQ(GetFocus(), child);
    DestroyWindow(child);
    EXPECT_EQ(GetFocus(), 0);
}

// What the child's procedure reads with GetKeyState(VK_SHIFT) while it handles each key
// and press message.
thread_local std::vector<std::pair<UINT, bool>> tShiftSeen;
// The procedure that ShiftWatcher replaced, kept so that it can pass each message on.
thread_local LONG tChildProc = 0;
LRESULT ShiftWatcher(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Moves and button releases are not noted, so the seven injected events leave five entries.
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_LBUTTONDOWN)
        tShiftSeen.push_back({msg, (GetKeyState(VK_SHIFT) & 0x8000) != 0});
    return CallWindowProcA(tChildProc, hwnd, msg, wParam, lParam);
}

// Input queued together (as a display hands on a burst of real events) is delivered later;
// each message is seen in the key state of its own moment, not in the state after the burst.
TEST_F(Input, KeyStateIsThatOfTheMessageBeingHandled) {
    tShiftSeen.clear();
    // Returns the old procedure. It is stored before any input is pumped, because ShiftWatcher
    // forwards to it.
    tChildProc = SetWindowLongA(child, GWL_WNDPROC, ProcCookie(&ShiftWatcher));
    SetFocus(child);
    InjectMouseMove(120, 120);
    InjectKeyDown(VK_SHIFT);
    InjectKeyDown('A');
    InjectMouseDown(MouseButton::Left);
    InjectKeyUp(VK_SHIFT);
    InjectKeyUp('A');
    InjectMouseUp(MouseButton::Left);
    DoEvents();
    const std::vector<std::pair<UINT, bool>> expected{{WM_KEYDOWN, true},  {WM_KEYDOWN, true},
                                                      {WM_LBUTTONDOWN, true}, {WM_KEYUP, false},
                                                      {WM_KEYUP, false}};
    EXPECT_EQ(tShiftSeen, expected);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    // Key numbers outside 0..255 read as not pressed instead of indexing past the key table.
    EXPECT_EQ(GetKeyState(-1), 0);
    EXPECT_EQ(GetKeyState(256), 0);
}

TEST_F(Input, AsyncKeyStateReportsDownNowAndPressedSinceTheLastQuery) {
    // Bit 0x8000 means down now and bit 1 means pressed since the last query, so 0x8001 is both. A
    // query clears bit 1, which makes each step depend on the ones before it.
    struct Step {
        const char* what;
        std::function<void()> act;
        int16_t left, right, middle;
    } steps[] = {
        {"idle", [] {}, 0, 0, 0},
        {"left down", [] { InjectMouseDown(MouseButton::Left); }, int16_t(0x8001), 0, 0},
        {"still down", [] {}, int16_t(0x8000), 0, 0},
        {"left click while away", [] {
             // Left ends released with no new press, so it reads 0. Middle was pressed and let go,
             // so it reads 1. Right is still down after a new press and reads 0x8001.
             InjectMouseUp(MouseButton::Left);
             InjectMouseDown(MouseButton::Middle);
             InjectMouseUp(MouseButton::Middle);
             InjectMouseDown(MouseButton::Right);
         }, 0, int16_t(0x8001), 1},
        {"queried", [] {}, 0, int16_t(0x8000), 0},
    };
    // Earlier tests on this thread may have left buttons pressed since their last query.
    for (int vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON}) GetAsyncKeyState(vk);
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), s.left) << s.what;
        EXPECT_EQ(GetAsyncKeyState(VK_RBUTTON), s.right) << s.what;
        EXPECT_EQ(GetAsyncKeyState(VK_MBUTTON), s.middle) << s.what;
    }
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(1000), 0);
}

TEST_F(Input, ShownCursorIsThatOfTheWindowUnderThePointerOrTheCapturer) {
    SetWindowCursor(child, 99);
    InjectMouseMove(120, 120);
    EXPECT_EQ(CurrentCursorShape(), 99);
    InjectMouseMove(250, 250);
    EXPECT_EQ(CurrentCursorShape(), 0);
    SetCapture(child);
    // The pointer is still at 250,250 over the top window, so the child's shape comes from the
    // capture alone.
    EXPECT_EQ(CurrentCursorShape(), 99);
    ReleaseCapture();
    InjectMouseMove(5, 5);
    EXPECT_EQ(CurrentCursorShape(), 0);
    EXPECT_EQ(GetWindowCursor(4711), 0);
}

// A window that takes no mouse input (itself or an ancestor disabled, as behind a modal
// dialog) shows the arrow, not the shape it set while it was enabled.
TEST_F(Input, DisabledWindowShowsTheArrow) {
    auto picture = std::make_shared<CursorPicture>();
    picture->width = picture->height = 1;
    picture->pixels = {0};
    SetWindowCursor(child, 99, picture);
    InjectMouseMove(120, 120);
    ASSERT_EQ(CurrentCursorShape(), 99);
    // Disabling the parent must have the same effect as disabling the child itself. No mouse move
    // follows either switch, so the shape has to track the enabled state, and enabling must bring
    // back both shape and picture without setting them again.
    for (HWND disabled : {top, child}) {
        EnableWindow(disabled, FALSE_);
        EXPECT_EQ(CurrentCursorShape(), 0) << disabled;
        EXPECT_EQ(CurrentCursorPicture(), nullptr) << disabled;
        EnableWindow(disabled, TRUE_);
        EXPECT_EQ(CurrentCursorShape(), 99) << disabled;
        EXPECT_EQ(CurrentCursorPicture(), picture) << disabled;
    }
}

} // namespace
