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

// Pumps until `done` holds: DoEvents, and while nothing is pending the clock's idle step.
// Returns true when `done` held, false when the clock reports that nothing can happen any
// more (the loop then ends instead of hanging).
bool RunModalLoop(const std::function<bool()>& done);

namespace detail {
// Input injection puts an event into the queue; it is turned into window messages
// (hit test, capture) when it is delivered.
void QueueInput(std::function<void()> deliver);
} // namespace detail

} // namespace plat
