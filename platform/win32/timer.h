#pragma once
// Timers of the running thread. A timer ticks every `elapse` milliseconds of the thread's
// clock; ticks are delivered while the message queue is pumped (DoEvents, a modal loop,
// VirtualClock::Advance), in the order they fall due. A tick that is late is delivered
// once, not once per missed period. Setting a running timer again restarts it from now
// with its new interval.

#include "win32/types.h"

#include <cstdint>
#include <functional>

namespace plat {

// Called for each tick of a timer that was given a callback (instead of WM_TIMER).
using TimerCallback = std::function<void()>;

// Starts or restarts timer `id` of a window; each tick sends WM_TIMER (wParam = id) to the
// window, or calls `callback` when one is given. hwnd 0 starts a thread timer with a new id
// (which needs a callback). An interval below 1 ms counts as 1 ms. Returns the timer's id,
// or 0 for an invalid window or a thread timer without callback.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TimerCallback callback = {});
// Stops a timer; FALSE when it does not exist (also for a destroyed window's timers).
BOOL KillTimer(HWND hwnd, UINT id);

// The due time of the next tick, or -1 when no timer runs.
int64_t NextTimerDue();
// Delivers every tick due at the clock's present time, earliest first. Returns how many
// ticks were delivered.
int32_t RunDueTimers();

} // namespace plat
