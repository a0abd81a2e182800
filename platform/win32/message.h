#pragma once
// The message queue of the running thread and its pump.
//
// Posted messages and injected input wait in one queue, in the order they arrived; DoEvents
// delivers everything pending when it was called, then every due timer tick and every
// pending paint, and returns. It may be called from inside a handler: a nested pump goes on
// with the same queue, so no message is delivered twice or lost. Messages for a window
// that is destroyed meanwhile are dropped.

#include "win32/types.h"

#include <cstdint>
#include <functional>

namespace plat {

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

// Queues a message for the window's procedure; FALSE for an invalid window.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Marks a window for WM_PAINT at the next pump (rect and erase are accepted and ignored:
// the whole window is painted).
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);

// Runs every pending posted and input message, then the due timer ticks and the pending
// paints. Returns the number of messages and ticks delivered.
int32_t DoEvents();
// Whether anything would be delivered by DoEvents now.
bool HasPendingMessages();

// Someone who can act while a modal loop has nothing to do: a script or test answering the
// dialog, a live display waiting for real input.
class ModalIdleHook {
  public:
    enum class Result {
        Nothing, // did nothing: the next hook is asked, then the clock's idle step runs
        Acted,   // queued or delivered input, moved the clock: the loop looks again
        EndLoop, // the loop is to give up at once
    };
    virtual ~ModalIdleHook() = default;
    // `modal` is the window the loop runs for (0 when it names none); nextDue the time of
    // the next timer tick, -1 when no timer runs.
    virtual Result OnModalIdle(HWND modal, int64_t nextDue) = 0;
};
// Hooks of the running thread; the one added last is asked first. A hook must be removed
// before it is destroyed.
void AddModalIdleHook(ModalIdleHook* hook);
void RemoveModalIdleHook(ModalIdleHook* hook);

// Pumps until `done` holds: DoEvents, and while nothing is pending the idle hooks and then
// the clock's idle step. Returns true when `done` held, false when a hook ends the loop or
// the clock reports that nothing can happen any more (the loop then ends instead of
// hanging). `modal` is the window the loop runs for, handed to the hooks.
bool RunModalLoop(const std::function<bool()>& done, HWND modal = 0);
// Whether a modal loop of the running thread runs for the window (nested loops included).
bool InModalLoop(HWND hwnd);
// How many messages and input events were ever queued on the running thread: a hook sees
// from it whether something it called queued any.
uint64_t QueuedMessageCount();

// Something outside the thread's queue that takes part in every pump (the live display):
// `begin` runs as DoEvents starts, before it looks at the queue, and may inject input;
// `end` runs as it returns, after the paints, to show what changed. Either may be empty.
struct PumpHooks {
    std::function<void()> begin;
    std::function<void()> end;
};
// Installs this thread's hooks and returns the previous ones; empty hooks remove them.
PumpHooks SetPumpHooks(PumpHooks hooks);

namespace detail {
// Input injection puts an event into the queue; it is turned into window messages
// (hit test, capture) when it is delivered.
void QueueInput(std::function<void()> deliver);
} // namespace detail

} // namespace plat
