/*
 * Checks the order and the end conditions of the message pump and of the modal loop built around
 * it. Window procedures log what they receive, and the tests compare that log with the exact
 * sequence expected, including nested pumps, destroyed windows and merged paints. The modal loop
 * tests run on a virtual clock: when no message waits, idle hooks are asked first, then the clock
 * moves to the next timer or calls its idle handler. A loop in which nothing more can happen
 * returns false.
 */
#include "support/message_log.h"
#include "win32/clock.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace plat;
using namespace testsupport;

namespace {

class MessageQueue : public WindowsTest {};

// WM_USER + 1 posts two more messages and pumps from inside its own handling.
LRESULT PumpingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Logged before any pumping, so an outer message stands ahead of those its nested pump
    // delivers.
    MessageLog().push_back({hwnd, msg, wParam, lParam});
    if (msg == WM_USER + 1) {
        PostMessageA(hwnd, WM_USER, 100, 0);
        PostMessageA(hwnd, WM_USER, 101, 0);
        DoEvents();
    }
    // Posts one successor each time it is handled, so the queue does not run empty for good.
    if (msg == WM_USER + 2) PostMessageA(hwnd, WM_USER + 2, 0, 0); // keeps posting
    return 0;
}

HWND MakePumpingWindow() {
    // A static initializer runs once per process, so the class is registered a single time however
    // many windows the tests make.
    static bool registered = [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = PumpingProc;
        wc.lpszClassName = "Pumping";
        return RegisterClassA(wc) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, "Pumping", "", 0, 0, 0, 1, 1, 0);
}

TEST_F(MessageQueue, PostedMessagesRunInOrderInsideDoEvents) {
    HWND w = MakePumpingWindow();
    MessageLog().clear();
    for (WPARAM i = 1; i <= 3; ++i) EXPECT_TRUE(PostMessageA(w, WM_USER, i, LPARAM(i * 10)));
    EXPECT_TRUE(MessageLog().empty()); // nothing runs before the pump
    // The result is the number of messages delivered, which is why the second pump gives 0.
    EXPECT_EQ(DoEvents(), 3);
    EXPECT_EQ(FirstDifference(MessageLog(),
                              {{w, WM_USER, 1, 10}, {w, WM_USER, 2, 20}, {w, WM_USER, 3, 30}}),
              "");
    EXPECT_EQ(DoEvents(), 0); // nothing twice
    EXPECT_FALSE(PostMessageA(0, WM_USER, 0, 0));
    EXPECT_FALSE(PostMessageA(55555, WM_USER, 0, 0));
}

TEST_F(MessageQueue, NestedPumpGoesOnWithTheSameQueue) {
    HWND w = MakePumpingWindow();
    MessageLog().clear();
    PostMessageA(w, WM_USER, 1, 0);
    PostMessageA(w, WM_USER + 1, 0, 0); // pumps inside
    PostMessageA(w, WM_USER, 2, 0);
    PostMessageA(w, WM_USER, 3, 0);
    DoEvents();
    // The nested pump starts with 2 and 3 waiting and 100 and 101 just added behind them. It
    // delivers all four in that order and leaves nothing to the outer pump.
    EXPECT_EQ(FirstDifference(MessageLog(), {{w, WM_USER, 1, 0},
                                             {w, WM_USER + 1, 0, 0},
                                             {w, WM_USER, 2, 0}, // by the nested pump
                                             {w, WM_USER, 3, 0},
                                             {w, WM_USER, 100, 0},
                                             {w, WM_USER, 101, 0}}),
              "");
    EXPECT_FALSE(HasPendingMessages());
}

TEST_F(MessageQueue, APumpEndsEvenWhenAHandlerKeepsPosting) {
    HWND w = MakePumpingWindow();
    PostMessageA(w, WM_USER + 2, 0, 0);
    // The message posted while this one is handled does not count towards the same pump; otherwise
    // DoEvents would not return.
    EXPECT_EQ(DoEvents(), 1);
    EXPECT_TRUE(HasPendingMessages()); // the re-posted one waits for the next pump
    EXPECT_EQ(DoEvents(), 1);
}

TEST_F(MessageQueue, MessagesOfADestroyedWindowAreDropped) {
    HWND a = MakePumpingWindow();
    HWND b = MakePumpingWindow();
    PostMessageA(a, WM_USER, 1, 0);
    PostMessageA(b, WM_USER, 2, 0);
    DestroyWindow(a);
    // Cleared after the destruction, so that messages caused by DestroyWindow do not mix with the
    // ones the pump delivers.
    MessageLog().clear();
    DoEvents();
    EXPECT_EQ(FirstDifference(MessageLog(), {{b, WM_USER, 2, 0}}), "");
}

TEST_F(MessageQueue, PaintsAreDeliveredOnceAfterThePostedMessages) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    MessageLog().clear();
    // Two invalidations give one WM_PAINT, and it comes after the posted message although it was
    // requested earlier. The second DoEvents shows that a delivered paint does not come back.
    InvalidateRect(w, nullptr, TRUE_);
    InvalidateRect(w, nullptr, TRUE_);
    PostMessageA(w, WM_USER, 0, 0);
    DoEvents();
    DoEvents();
    EXPECT_EQ(FirstDifference(MessageLog(), {{w, WM_USER, 0, 0}, {w, WM_PAINT, 0, 0}}), "");
    EXPECT_FALSE(InvalidateRect(4242, nullptr, TRUE_));
}

TEST_F(MessageQueue, ModalLoopRunsUntilItsConditionHolds) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    bool closed = false;
    int ticks = 0;
    SetTimer(w, 1, 50, [&] {
        if (++ticks == 3) closed = true;
    });
    EXPECT_TRUE(RunModalLoop([&] { return closed; }));
    EXPECT_EQ(ticks, 3);
    // Three ticks of 50 make 150. No real time has to pass, as the clock jumps to each due time.
    EXPECT_EQ(CurrentClock().Now(), 150); // the idle loop moved the virtual clock tick by tick
}

TEST_F(MessageQueue, ModalLoopFollowsTheIdleHandlerAndGivesUpWhenNothingCanHappen) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    int idleCalls = 0;
    // Returning true says that something was done, so the loop looks at the queue again. On the
    // second call it returns false, and with no timer set the loop gives up.
    CurrentVirtualClock()->SetIdleHandler([&] {
        ++idleCalls;
        if (idleCalls == 1) PostMessageA(w, WM_USER, 7, 0);
        return idleCalls == 1;
    });
    MessageLog().clear();
    EXPECT_FALSE(RunModalLoop([] { return false; })); // no timer, no input: ends, no hang
    EXPECT_EQ(idleCalls, 2);
    EXPECT_EQ(FirstDifference(MessageLog(), {{w, WM_USER, 7, 0}}), "");
}

// A hook that answers from a script of results and logs its calls by name.
class ScriptedHook : public ModalIdleHook {
  public:
    // Registers itself on construction, so the order in which hooks are declared is the order in
    // which they are registered. The log is held by reference and must outlive the hook.
    ScriptedHook(std::string name, std::vector<std::string>& log,
                 std::vector<std::function<Result()>> steps)
        : name_(std::move(name)), log_(log), steps_(std::move(steps)) {
        AddModalIdleHook(this);
    }
    // Unregisters before the object goes away, so no loop can call a destroyed hook.
    ~ScriptedHook() override { RemoveModalIdleHook(this); }
    Result OnModalIdle(HWND modal, int64_t nextDue) override {
        // Every call is logged before it is answered, as name, window, next due time and, while
        // that window's loop runs, the word modal.
        log_.push_back(name_ + " " + std::to_string(modal) + " " + std::to_string(nextDue) +
                       (InModalLoop(modal) ? " modal" : ""));
        // A used-up script keeps answering Nothing, which hands the question on to the next hook
        // or the clock.
        if (next_ == steps_.size()) return Result::Nothing;
        return steps_[next_++]();
    }

  private:
    std::string name_;
    std::vector<std::string>& log_;
    std::vector<std::function<Result()>> steps_;
    size_t next_ = 0;
};

TEST_F(MessageQueue, IdleHooksAreAskedNewestFirstBeforeTheClock) {
    using R = ModalIdleHook::Result;
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    std::vector<std::string> log;
    int clockIdles = 0;
    CurrentVirtualClock()->SetIdleHandler([&] {
        log.push_back("clock");
        return ++clockIdles == 1; // as if it had acted: the hooks are asked again
    });
    // Round one: newer acts, so neither older nor the clock is asked. Round two: both hooks have
    // nothing and the clock claims to have acted. Round three: newer's script is used up and older
    // ends the loop. That makes the six entries expected below.
    ScriptedHook older("older", log, {[] { return R::Nothing; }, [] { return R::EndLoop; }});
    ScriptedHook newer("newer", log,
                       {[&] { // input it queues is delivered by the loop
                            PostMessageA(w, WM_USER, 1, 0);
                            return R::Acted;
                        },
                        [] { return R::Nothing; }});
    MessageLog().clear();
    EXPECT_FALSE(RunModalLoop([] { return false; }, w)); // the older hook ended it
    // The handler captures locals of this test, so it is taken off before they go out of scope.
    CurrentVirtualClock()->SetIdleHandler(nullptr);
    // -1 is the due time reported when no timer is set.
    const std::string modal = std::to_string(w) + " -1 modal";
    EXPECT_EQ(log, (std::vector<std::string>{"newer " + modal, "newer " + modal, "older " + modal,
                                             "clock", "newer " + modal, "older " + modal}));
    EXPECT_EQ(FirstDifference(MessageLog(), {{w, WM_USER, 1, 0}}), "");
    EXPECT_FALSE(InModalLoop(w)) << "only while its loop runs";
}

TEST_F(MessageQueue, AHookThatRemovesAnotherIsNotFollowedByIt) {
    using R = ModalIdleHook::Result;
    std::vector<std::string> log;
    // Registered first and therefore asked second. Held by a pointer so that the other hook can
    // destroy it in the middle of the walk over the hooks.
    auto removed = std::make_unique<ScriptedHook>("removed", log, std::vector<std::function<R()>>{});
    ScriptedHook remover("remover", log, {[&] {
                                              removed.reset();
                                              return R::Nothing;
                                          }});
    bool ticked = false;
    UINT timer = SetTimer(0, 0, 30, [&] { ticked = true; });
    EXPECT_TRUE(RunModalLoop([&] { return ticked; }));
    KillTimer(0, timer);
    // One entry proves that the destroyed hook was not called. The window is 0, as the loop was
    // given none, and 30 is when the timer falls due.
    EXPECT_EQ(log, (std::vector<std::string>{"remover 0 30"}));
}

} // namespace
