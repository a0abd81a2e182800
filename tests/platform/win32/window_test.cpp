/*
 * Checks plat's window calls by their visible results: handles, the parent-child tree, rectangles,
 * visibility, destruction, hit testing and input state. Recording windows put the messages they
 * receive into MessageLog(), while callbacks added with AddWindowListener hear window events. The
 * tests of message order empty the log or filter it with OnlyMessages, act, and compare it with a
 * written-out list; FirstDifference gives an empty text when the two agree. The listeners hold
 * references to local variables, so they are removed before those go out of scope.
 */
#include "support/message_log.h"
#include "win32/messages.h"
#include "win32/window.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace testsupport;

namespace {

class WindowTree : public WindowsTest {};

TEST_F(WindowTree, HandlesAreNonZeroAndStaleHandlesFail) {
    HWND a = MakeRecordingWindow(0, 0, 0, 10, 10);
    ASSERT_NE(a, 0);
    EXPECT_TRUE(IsWindow(a));
    EXPECT_TRUE(DestroyWindow(a));
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(DestroyWindow(a));
    // Many windows later the old handle still names nothing.
    for (int i = 0; i < 100; ++i) EXPECT_NE(MakeRecordingWindow(0, 0, 0, 1, 1), a);
    EXPECT_FALSE(IsWindow(a));
    // The last value differs from a real handle by 65536, so a lookup that used just the low 16
    // bits would wrongly accept it.
    for (HWND bad : {0, -1, 12345678, a + (1 << 16)}) EXPECT_FALSE(IsWindow(bad)) << bad;
}

TEST_F(WindowTree, CreationFailsCleanly) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, 0), 0);
    EXPECT_EQ(CreateWindowExA(0, nullptr, "", 0, 0, 0, 1, 1, 0), 0);
    // WS_CHILD demands a live parent: neither 0 nor a number that names no window will do, and
    // creation then returns 0.
    EXPECT_EQ(CreateWindowExA(0, RecordingClass(), "", WS_CHILD, 0, 0, 1, 1, 0), 0);
    EXPECT_EQ(CreateWindowExA(0, RecordingClass(), "", WS_CHILD, 0, 0, 1, 1, 424242), 0);
    // Class names are compared without regard to case.
    EXPECT_NE(CreateWindowExA(0, "testrecorder", "", 0, 0, 0, 1, 1, 0), 0);
}

TEST_F(WindowTree, ChildrenInZOrderAndReparenting) {
    HWND top = MakeRecordingWindow(0, 0, 0, 100, 100);
    HWND a = MakeRecordingWindow(top, 0, 0, 10, 10);
    HWND b = MakeRecordingWindow(top, 0, 0, 10, 10);
    EXPECT_EQ(ChildWindows(top), (std::vector<HWND>{b, a})); // newest on top
    // The zeros for position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; the call
    // changes nothing but the order among siblings.
    EXPECT_TRUE(SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(ChildWindows(top), (std::vector<HWND>{a, b}));

    HWND other = MakeRecordingWindow(0, 0, 0, 50, 50);
    // SetParent returns the former parent and reports failure as 0. Moving a window takes it out
    // of the old parent's child list and puts it into the new one's.
    EXPECT_EQ(SetParent(a, other), top);
    EXPECT_EQ(GetParent(a), other);
    EXPECT_EQ(ChildWindows(top), (std::vector<HWND>{b}));
    EXPECT_EQ(ChildWindows(other), (std::vector<HWND>{a}));
    // A parent of 0 makes the window top-level, so GetParent then gives 0 although the handle is
    // still alive.
    EXPECT_EQ(SetParent(a, 0), other);
    EXPECT_EQ(GetParent(a), 0);

    // No cycles, no invalid parents: the tree stays as it was.
    HWND grandChild = MakeRecordingWindow(b, 0, 0, 1, 1);
    // grandChild sits below b, which sits below top, so accepting it as top's parent would close a
    // loop and any walk up the parents would never end.
    EXPECT_EQ(SetParent(top, grandChild), 0);
    EXPECT_EQ(SetParent(top, top), 0);
    EXPECT_EQ(SetParent(b, 99999), 0);
    EXPECT_EQ(SetParent(99999, top), 0);
    EXPECT_EQ(GetParent(b), top);
    EXPECT_TRUE(IsChild(top, grandChild));
}

// Follows one pair of nested windows through the three coordinate systems. A position counts from
// the parent's client area, not from its outer edge, so each border on the way shifts what lies
// inside it.
TEST_F(WindowTree, RectanglesInParentClientAndScreenCoordinates) {
    HWND top = CreateWindowExA(0, RecordingClass(), "", WS_VISIBLE | WS_BORDER, 100, 50, 200,
                               150, 0);
    HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, RecordingClass(), "", WS_CHILD | WS_VISIBLE,
                                 10, 20, 30, 40, top);
    RECT r;
    ASSERT_TRUE(GetWindowRect(top, &r));
    EXPECT_EQ(r, (RECT{100, 50, 300, 200}));
    ASSERT_TRUE(GetClientRect(top, &r));
    EXPECT_EQ(r, (RECT{0, 0, 198, 148})); // one-pixel border
    ASSERT_TRUE(GetWindowRect(child, &r));
    // The top window's client area begins at 101,51, one pixel inside 100,50. Adding the child's
    // 10,20 gives 111,71, and its size of 30 by 40 ends at 141,111.
    EXPECT_EQ(r, (RECT{111, 71, 141, 111})); // inside the parent's client area
    ASSERT_TRUE(GetClientRect(child, &r));
    // The client edge takes two pixels from each side, so 30 by 40 leaves 26 by 36. For the same
    // reason client point 0,0 maps to 113,73 on the screen, two pixels inside 111,71.
    EXPECT_EQ(r, (RECT{0, 0, 26, 36}));
    POINT p{0, 0};
    ASSERT_TRUE(ClientToScreen(child, &p));
    EXPECT_EQ(p, (POINT{113, 73}));
    ASSERT_TRUE(ScreenToClient(child, &p));
    EXPECT_EQ(p, (POINT{0, 0}));

    MessageLog().clear();
    ASSERT_TRUE(MoveWindow(child, 5, 6, 70, 80));
    ASSERT_TRUE(GetWindowPlacementRect(child, &r));
    EXPECT_EQ(r, (RECT{5, 6, 75, 86}));
    // WM_SIZE comes first and carries the client size, 70 - 4 by 80 - 4. WM_MOVE carries the
    // position given to MoveWindow, without the edge added.
    EXPECT_EQ(FirstDifference(MessageLog(), {{child, WM_SIZE, 0, MAKELPARAM(66, 76)},
                                             {child, WM_MOVE, 0, MAKELPARAM(5, 6)}}),
              "");
    EXPECT_FALSE(GetWindowRect(4711, &r));
    EXPECT_FALSE(GetClientRect(child, nullptr));
}

TEST_F(WindowTree, ExtremePositionsAndSizesAreClampedWithoutWrapping) {
    // Coordinates are held within -kLimit and kLimit, sizes within 0 and kLimit. The farthest
    // right or bottom edge is thus 2 * kLimit, or 33554432, which still fits in 32 bits;
    // unclamped, INT32_MAX plus a width would overflow.
    constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX, kLimit = 1 << 24;
    struct Case {
        int32_t x, y, width, height;
        RECT expect; // placement in the parent's client area
    };
    const Case cases[] = {
        {kMin, kMin, 44, 20, RECT{-kLimit, -kLimit, -kLimit + 44, -kLimit + 20}},
        {kMax, 0, kMax, kMax, RECT{kLimit, 0, 2 * kLimit, kLimit}},
        {-5, kMax - 1, kMin, 7, RECT{-5, kLimit, -5, kLimit + 7}},
    };
    HWND top = MakeRecordingWindow(0, 0, 0, 100, 100);
    HWND child = MakeRecordingWindow(top, 44, 10, 30, 30);
    // The cases share one child, and each begins from where the last one left it. MoveWindow sets
    // both place and size, so that leftover state has no influence on the first check.
    for (const Case& c : cases) {
        RECT r;
        ASSERT_TRUE(MoveWindow(child, c.x, c.y, c.width, c.height));
        ASSERT_TRUE(GetWindowPlacementRect(child, &r));
        EXPECT_EQ(r, c.expect) << c.x << "," << c.y;
        // A move alone keeps the clamped size; a size alone keeps the clamped place.
        ASSERT_TRUE(SetWindowPos(child, 0, kMin, kMax, 0, 0, SWP_NOZORDER | SWP_NOSIZE));
        ASSERT_TRUE(GetWindowPlacementRect(child, &r));
        // The size still comes from the table. In the third case the width INT32_MIN became 0, so
        // left and right are both -kLimit.
        EXPECT_EQ(r, (RECT{-kLimit, kLimit, -kLimit + c.expect.Width(), kLimit + c.expect.Height()}));
        ASSERT_TRUE(SetWindowPos(child, 0, 0, 0, kMax, 3, SWP_NOZORDER | SWP_NOMOVE));
        ASSERT_TRUE(GetWindowRect(child, &r));
        // The width INT32_MAX is cut to kLimit, so the right edge is -kLimit + kLimit = 0. Screen
        // and parent coordinates agree here because the parent stands at 0,0 and has no border.
        EXPECT_EQ(r, (RECT{-kLimit, kLimit, 0, kLimit + 3}));
    }
    // Creation clamps the same way.
    HWND far = MakeRecordingWindow(top, kMin, kMax, kMax, kMax);
    RECT r;
    ASSERT_TRUE(GetWindowPlacementRect(far, &r));
    EXPECT_EQ(r, (RECT{-kLimit, kLimit, 0, 2 * kLimit}));
}

TEST_F(WindowTree, VisibilityAndEnabledState) {
    HWND top = MakeRecordingWindow(0, 0, 0, 100, 100);
    HWND child = MakeRecordingWindow(top, 0, 0, 10, 10);
    EXPECT_TRUE(IsWindowVisible(child));
    // ShowWindow returns the earlier visibility, not success. Hiding the parent leaves the child's
    // own state alone, which is why showing the parent again is enough to make the child visible.
    EXPECT_TRUE(ShowWindow(top, SW_HIDE)); // was visible
    EXPECT_FALSE(IsWindowVisible(child));  // hidden with its parent
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));

    EXPECT_TRUE(IsWindowEnabled(child));
    // EnableWindow returns whether the window was disabled before, so a successful first call
    // gives false.
    EXPECT_FALSE(EnableWindow(child, FALSE_)); // was enabled
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE_));
    EXPECT_TRUE(IsWindowEnabled(child));
}

// Destruction goes through siblings from the top of the z-order and finishes each subtree before
// its parent. b is newer than a and therefore goes first, then a1, a and finally top.
TEST_F(WindowTree, DestroyGoesChildrenFirstAndTellsListeners) {
    HWND top = MakeRecordingWindow(0, 0, 0, 100, 100);
    HWND a = MakeRecordingWindow(top, 0, 0, 10, 10);
    HWND a1 = MakeRecordingWindow(a, 0, 0, 5, 5);
    HWND b = MakeRecordingWindow(top, 20, 0, 10, 10);
    std::vector<std::pair<HWND, WindowEvent>> heard;
    int32_t id = AddWindowListener([&](HWND h, WindowEvent e) {
        heard.push_back({h, e});
        if (e == WindowEvent::Destroyed) {
            // The handle must still be valid while the listener runs, so that a listener can look
            // up what it keeps for that window.
            EXPECT_TRUE(IsWindow(h));
        }
    });
    MessageLog().clear();
    ASSERT_TRUE(DestroyWindow(top));
    RemoveWindowListener(id);
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_DESTROY, WM_NCDESTROY}),
                              {{b, WM_DESTROY, 0, 0},
                               {b, WM_NCDESTROY, 0, 0},
                               {a1, WM_DESTROY, 0, 0},
                               {a1, WM_NCDESTROY, 0, 0},
                               {a, WM_DESTROY, 0, 0},
                               {a, WM_NCDESTROY, 0, 0},
                               {top, WM_DESTROY, 0, 0},
                               {top, WM_NCDESTROY, 0, 0}}),
              "");
    using E = WindowEvent;
    EXPECT_EQ(heard, (std::vector<std::pair<HWND, E>>{
                         {b, E::Destroyed}, {a1, E::Destroyed}, {a, E::Destroyed}, {top, E::Destroyed}}));
    for (HWND h : {top, a, a1, b}) EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(ChildWindows(0).empty());
}

// The listener writes a marker with message number 0xFFFF into the same log that the windows write
// to. One list then shows how events and messages interleave: each event precedes its message,
// Created before WM_CREATE and Resized before WM_SIZE.
TEST_F(WindowTree, ListenersHearCreationAndResizeBeforeTheMessages) {
    std::vector<WindowEvent> heard;
    int32_t id = AddWindowListener([&](HWND, WindowEvent e) {
        heard.push_back(e);
        MessageLog().push_back({0, 0xFFFF, WPARAM(e), 0});
    });
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    MoveWindow(w, 0, 0, 20, 10);
    MoveWindow(w, 5, 5, 20, 10); // a move only: no resize
    RemoveWindowListener(id);
    EXPECT_EQ(FirstDifference(OnlyMessages({0xFFFF, WM_CREATE, WM_SIZE}),
                              {{0, 0xFFFF, WPARAM(WindowEvent::Created), 0},
                               {w, WM_CREATE, 0, 0},
                               {0, 0xFFFF, WPARAM(WindowEvent::Resized), 0},
                               {w, WM_SIZE, 0, MAKELPARAM(20, 10)}}),
              "");
}

TEST_F(WindowTree, WindowFromPointFindsTheDeepestVisibleWindow) {
    HWND top = MakeRecordingWindow(0, 100, 100, 200, 200);
    HWND child = MakeRecordingWindow(top, 10, 10, 50, 50);
    HWND hidden = MakeRecordingWindow(top, 100, 100, 50, 50);
    ShowWindow(hidden, SW_HIDE);
    // It covers x from 290 to 340 on the screen, but its parent ends at 300. A point at 295 hits
    // it, while 305 lies outside the parent and finds nothing.
    HWND overhanging = MakeRecordingWindow(top, 190, 0, 50, 50); // sticks out of its parent
    // Right and bottom edges do not belong to a window: the child spans 110 to 160, so 159 hits it
    // and 160 falls through to top. The point 210,210 lies in the hidden window and also goes to
    // top.
    struct Case {
        POINT p;
        HWND expected;
    } cases[] = {
        {{100, 100}, top},     {{110, 110}, child},  {{159, 159}, child}, {{160, 160}, top},
        {{210, 210}, top},     {{295, 110}, overhanging}, {{305, 110}, 0}, {{99, 99}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowFromPoint(c.p), c.expected) << c.p.x << "," << c.p.y;
}

TEST_F(WindowTree, ScreenSizeIsConfigurable) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    SetScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    // Puts the expected default back, so the changed size does not outlast this test.
    SetScreenSize(1024, 768);
}

} // namespace

#include "win32/clock.h"
#include "win32/timer.h"

#include <thread>

namespace {

// Windows, timers and the virtual clock belong to the thread that uses them, yet handle numbers
// are not reused across threads. Joining before the checks makes it safe to read the variables
// that the other thread wrote.
TEST(Threads, TwoThreadsTwoWorlds) {
    HWND mine = MakeRecordingWindow(0, 0, 0, 10, 10);
    int myTicks = 0;
    SetTimer(mine, 1, 5, [&] { ++myTicks; });
    HWND theirs = 0;
    // Starts as true so that the later check can pass only if the thread really asked and got no
    // for an answer.
    bool sawMine = true;
    int theirTicks = 0;
    std::thread other([&] {
        sawMine = IsWindow(mine) != 0;
        theirs = MakeRecordingWindow(0, 0, 0, 10, 10);
        SetTimer(theirs, 1, 5, [&] { ++theirTicks; });
        // Moves this thread's virtual time by 50 ms, and a 5 ms timer fires 50 / 5 = 10 times
        // without any real waiting.
        CurrentVirtualClock()->Advance(50);
        DestroyWindow(theirs);
    });
    other.join();
    EXPECT_FALSE(sawMine);
    EXPECT_NE(theirs, 0);
    EXPECT_NE(theirs, mine); // handles are unique in the process
    EXPECT_FALSE(IsWindow(theirs));
    EXPECT_EQ(theirTicks, 10);
    EXPECT_EQ(myTicks, 0); // the other thread's clock moved, not ours
    EXPECT_EQ(ChildWindows(0), (std::vector<HWND>{mine}));
    DestroyWindow(mine);
}

} // namespace

#include "win32/input.h"
#include "win32/window_proc.h"

namespace {

class WindowState : public WindowsTest {};

// Giving a window an edge through its style shrinks the client area though the outer size stays:
// 40 by 30 less two pixels on each side is 36 by 26. Setting the user data must not add a second
// resize.
TEST_F(WindowState, ABorderChangeResizesTheClientArea) {
    HWND w = MakeRecordingWindow(0, 0, 0, 40, 30);
    std::vector<HWND> resized;
    int32_t id = AddWindowListener([&](HWND h, WindowEvent e) {
        if (e == WindowEvent::Resized) resized.push_back(h);
    });
    MessageLog().clear();
    SetWindowLongA(w, GWL_EXSTYLE, LONG(WS_EX_CLIENTEDGE));
    SetWindowLongA(w, GWL_USERDATA, 5); // no size change
    RemoveWindowListener(id);
    RECT r;
    GetClientRect(w, &r);
    EXPECT_EQ(r, (RECT{0, 0, 36, 26}));
    EXPECT_EQ(resized, (std::vector<HWND>{w}));
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_SIZE}), {{w, WM_SIZE, 0, MAKELPARAM(36, 26)}}), "");
}

// Capture and focus are given up before WM_ENABLE arrives, so a handler of that message already
// sees the window without either.
TEST_F(WindowState, DisablingTakesCaptureAndFocus) {
    HWND w = MakeRecordingWindow(0, 0, 0, 40, 30);
    SetCapture(w);
    SetFocus(w);
    MessageLog().clear();
    EnableWindow(w, FALSE_);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_CAPTURECHANGED, WM_KILLFOCUS, WM_ENABLE}),
                              {{w, WM_CAPTURECHANGED, 0, 0}, {w, WM_KILLFOCUS, 0, 0}, {w, WM_ENABLE, 0, 0}}),
              "");
}

TEST_F(WindowState, DisablingAWindowTakesTheCaptureFromItsDescendants) {
    // A modal dialog disables the form whose control holds the capture in a drag: the
    // dialog's clicks must not go on to that control.
    HWND form = MakeRecordingWindow(0, 0, 0, 200, 100);
    HWND panel = MakeRecordingWindow(form, 0, 0, 100, 50);
    HWND thumb = MakeRecordingWindow(panel, 0, 0, 20, 20);
    HWND other = MakeRecordingWindow(0, 300, 0, 40, 30);
    struct Case {
        const char* why;
        HWND disabled;
        HWND captureAfter;
    } cases[] = {
        {"the form two levels up", form, 0},
        {"the direct parent", panel, 0},
        {"another top-level window", other, thumb},
    };
    // Each round takes the capture anew and undoes its own change at the end, because the windows
    // are shared by all cases.
    for (const Case& c : cases) {
        SetCapture(thumb);
        // Emptied after SetCapture, so a WM_CAPTURECHANGED found below can come only from the
        // disabling.
        MessageLog().clear();
        EnableWindow(c.disabled, FALSE_);
        EXPECT_EQ(GetCapture(), c.captureAfter) << c.why;
        const bool told = !OnlyMessages({WM_CAPTURECHANGED}).empty();
        EXPECT_EQ(told, c.captureAfter == 0) << c.why;
        EnableWindow(c.disabled, TRUE_);
        ReleaseCapture();
    }
}

} // namespace
