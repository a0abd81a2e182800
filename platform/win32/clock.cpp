// The thread's clock: virtual for tests and scripts, real for interactive use.

#include "win32/clock.h"

#include "win32/message.h"
#include "win32/timer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace plat {
namespace {

thread_local std::shared_ptr<Clock> current = std::make_shared<VirtualClock>();

int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// The target is fixed first, and a negative ms counts as 0. With a 40 ms timer started at 0,
// Advance(100) pumps at 40 and 80, then once more at 100.
void VirtualClock::Advance(int64_t ms) {
    int64_t target = now_ + std::max<int64_t>(0, ms);
    for (;;) {
        int64_t next = NextTimerDue();
        if (next < 0 || next > target) break;
        // An overdue tick must not turn the clock back.
        now_ = std::max(now_, next);
        DoEvents();
    }
    now_ = std::max(now_, target); // a handler may have advanced the clock further
    DoEvents();
}

// The handler goes first; false needs both an inactive handler and no running timer.
bool VirtualClock::Idle(int64_t nextDue) {
    if (idle_ && idle_()) return true;
    if (nextDue < 0) return false;
    Advance(nextDue - now_);
    return true;
}

RealClock::RealClock() : start_(SteadyMs()) {}

int64_t RealClock::Now() const { return SteadyMs() - start_; }

bool RealClock::Idle(int64_t nextDue) {
    int64_t wait = 10;
    // An overdue tick gives a wait of 0, not a negative one.
    if (nextDue >= 0) wait = std::clamp<int64_t>(nextDue - Now(), 0, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    return true;
}

Clock& CurrentClock() { return *current; }

void SetClock(std::shared_ptr<Clock> clock) {
    // Null is ignored, because CurrentClock dereferences the pointer unchecked.
    if (clock) current = std::move(clock);
}

VirtualClock* CurrentVirtualClock() { return dynamic_cast<VirtualClock*>(current.get()); }

} // namespace plat
