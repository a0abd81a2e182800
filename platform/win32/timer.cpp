// Timers of the running thread, ticking on the thread's clock.

#include "win32/timer.h"

#include "win32/clock.h"
#include "win32/messages.h"
#include "win32/window_state.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <vector>

namespace plat {
namespace {

// Keeps the running thread's timers in one unsorted list and turns due times into ticks. SetTimer
// adds or restarts an entry, NextTimerDue tells a waiting loop how far it may sleep, and
// RunDueTimers delivers what has fallen due. Callbacks and WM_TIMER handlers may call back into
// these functions, so no pointer or iterator into the list is kept across a delivery.
struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    int64_t interval = 1;
    int64_t due = 0;
    uint64_t serial = 0; // order of starting, for ticks due at the same time
    TimerCallback callback;
};

struct Timers {
    std::vector<Timer> list;
    uint64_t nextSerial = 1;
    UINT nextThreadId = 1;
};

thread_local Timers timers;

Timer* FindTimer(HWND hwnd, UINT id) {
    for (Timer& t : timers.list)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

} // namespace

namespace detail {
void ForgetWindowTimers(HWND hwnd) {
    auto& l = timers.list;
    l.erase(std::remove_if(l.begin(), l.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
            l.end());
}
} // namespace detail

UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TimerCallback callback) {
    if (hwnd != 0) {
        detail::Window* w = detail::Find(hwnd);
        if (!w || w->destroying) return 0;
    } else {
        if (!callback) return 0;
        // A thread timer's id is honoured only while that timer runs: on a fresh thread id 7
        // yields timer 1, and passing 1 afterwards restarts it.
        if (id == 0 || !FindTimer(0, id)) id = timers.nextThreadId++;
    }
    int64_t interval = std::max<int64_t>(1, elapse);
    int64_t due = CurrentClock().Now() + interval;
    if (Timer* t = FindTimer(hwnd, id)) {
        t->interval = interval;
        t->due = due;
        // The new serial makes a tick already collected by a running RunDueTimers lapse.
        t->serial = timers.nextSerial++;
        t->callback = std::move(callback);
    } else {
        timers.list.push_back(Timer{hwnd, id, interval, due, timers.nextSerial++, std::move(callback)});
    }
    return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    auto& l = timers.list;
    auto it = std::find_if(l.begin(), l.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == l.end()) return FALSE_;
    l.erase(it);
    return TRUE_;
}

int64_t NextTimerDue() {
    int64_t next = -1;
    for (const Timer& t : timers.list)
        if (next < 0 || t.due < next) next = t.due;
    return next;
}

int32_t RunDueTimers() {
    int64_t now = CurrentClock().Now();
    struct Due {
        int64_t due;
        uint64_t serial;
    };
    // Only a snapshot is delivered, so a timer started by a callback waits for the next pass.
    std::vector<Due> due;
    for (const Timer& t : timers.list)
        if (t.due <= now) due.push_back({t.due, t.serial});
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.serial < b.serial; });
    int32_t delivered = 0;
    for (const Due& d : due) {
        // Earlier ticks may have killed or restarted this timer: find it by its serial.
        auto it = std::find_if(timers.list.begin(), timers.list.end(),
                               [&](const Timer& t) { return t.serial == d.serial; });
        // A nested pass inside a callback leaves the serial alone but moves the due time on, so
        // this tick was already delivered there.
        if (it == timers.list.end() || it->due > now) continue;
        // Counted from now, not from the missed due time: with interval 100, due 100 and the clock
        // at 350, one tick comes and the next is due at 450. It is set before the delivery so that
        // a nested pass does not repeat the tick.
        it->due = now + it->interval;
        HWND hwnd = it->hwnd;
        UINT id = it->id;
        TimerCallback callback = it->callback; // the timer may be killed inside
        ++delivered;
        if (callback)
            callback();
        else
            SendMessageA(hwnd, WM_TIMER, id, 0);
    }
    return delivered;
}

} // namespace plat
