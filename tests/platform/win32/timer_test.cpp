/*
 * Checks timers against a virtual clock, so no test waits for real time. Advance moves the clock
 * and delivers what falls due on the way, either by running the timer's callback or by sending
 * WM_TIMER to its window. Callbacks note times or markers in ticks, while delivered messages are
 * read from the shared message log, which is cleared once the windows exist.
 */
#include "support/message_log.h"
#include "win32/clock.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/timer.h"
#include "win32/window.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace testsupport;

namespace {

class Timers : public WindowsTest {
protected:
    VirtualClock& clock() { return *CurrentVirtualClock(); }
    std::vector<int64_t> ticks;
};

TEST_F(Timers, OneMillisecondTimerTicksTenTimesInTenMilliseconds) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    // Each callback must see its own due time. One Advance over ten milliseconds therefore gives 1
    // to 10, not ten ticks that all read 10.
    SetTimer(w, 1, 1, [&] { ticks.push_back(clock().Now()); });
    clock().Advance(10);
    EXPECT_EQ(ticks, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Timers, IntervalChangedInsideItsTickRestartsFromThatMoment) {
    // The auto-repeat of an arrow button: 500 ms to the first tick, then every 100 ms.
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    SetTimer(w, 1, 500, [&] {
        ticks.push_back(clock().Now());
        // The same window and id replace the running timer, callback included, from inside that
        // callback. The new interval counts from 500, and the clock stops at 499 + 351 = 850, so
        // ticks follow at 600, 700 and 800 and the one at 900 stays out.
        SetTimer(w, 1, 100, [&] { ticks.push_back(clock().Now()); });
    });
    clock().Advance(499);
    EXPECT_TRUE(ticks.empty());
    clock().Advance(351);
    EXPECT_EQ(ticks, (std::vector<int64_t>{500, 600, 700, 800}));
}

TEST_F(Timers, TicksComeAsMessagesInDueOrderWithThePumpBetween) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    // Without a callback the ticks arrive as WM_TIMER with the id in wParam. Timer 8 is due at 20
    // and 40, and 7 and 9 share 30, which gives the order 8, 7, 9, 8.
    SetTimer(w, 7, 30);
    SetTimer(w, 8, 20);
    SetTimer(w, 9, 30); // due with 7: started later, ticks later
    MessageLog().clear();
    clock().Advance(40);
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_TIMER}),
                              {{w, WM_TIMER, 8, 0}, {w, WM_TIMER, 7, 0}, {w, WM_TIMER, 9, 0},
                               {w, WM_TIMER, 8, 0}}),
              "");
}

TEST_F(Timers, KilledTimersAndTimersOfDeadWindowsStop) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    int count = 0;
    SetTimer(w, 1, 10, [&] {
        if (++count == 2) KillTimer(w, 1); // stops itself
    });
    clock().Advance(100);
    EXPECT_EQ(count, 2);
    // The timer already removed itself in its second tick, so there is nothing left to kill.
    EXPECT_FALSE(KillTimer(w, 1));

    HWND dead = MakeRecordingWindow(0, 0, 0, 10, 10);
    SetTimer(dead, 2, 10, [&] { ++count; });
    // Destroying a window takes its timers along: no tick follows, killing one fails, and a new
    // timer for the dead handle is refused with 0.
    DestroyWindow(dead);
    clock().Advance(100);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(KillTimer(dead, 2));
    EXPECT_EQ(SetTimer(dead, 2, 10), 0u);
    EXPECT_EQ(SetTimer(0, 0, 10), 0u); // a thread timer needs a callback
    // -1 means that no timer is pending, so none of the steps above left one behind.
    EXPECT_EQ(NextTimerDue(), -1);
}

TEST_F(Timers, ThreadTimersGetTheirOwnIds) {
    // Without a window the passed id is not used; the returned one identifies the timer and is
    // needed to kill it.
    UINT a = SetTimer(0, 0, 5, [&] { ticks.push_back(1); });
    UINT b = SetTimer(0, 0, 5, [&] { ticks.push_back(2); });
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    clock().Advance(5);
    EXPECT_EQ(ticks, (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(KillTimer(0, a));
    EXPECT_TRUE(KillTimer(0, b));
}

TEST_F(Timers, PostedMessagesRunBetweenTicks) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    SetTimer(w, 1, 10, [&] {
        ticks.push_back(clock().Now());
        // wParam carries the time of posting, so the log shows which tick each message came from.
        PostMessageA(w, WM_USER, WPARAM(clock().Now()), 0);
    });
    MessageLog().clear();
    clock().Advance(20);
    // Each tick's posted message is delivered before the next tick.
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_USER}), {{w, WM_USER, 10, 0}, {w, WM_USER, 20, 0}}), "");
}

} // namespace
