// The thread's message queue, its pump and the modal loop.

#include "win32/message.h"

#include "win32/clock.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/timer.h"
#include "win32/window_state.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace plat {
namespace {

// Runs the thread's message queue and the modal loops on top of it. Posted messages and injected
// input share one queue, numbered in order of arrival, so they are delivered in exactly that
// order. DoEvents delivers the entries pending at its start, then due timers, then paints, which
// are not queued but kept as a flag on each window. RunModalLoop pumps while anything is pending,
// and otherwise asks the idle hooks and finally the clock to move things on. All of this state is
// per thread.
struct Entry {
    uint64_t seq = 0;
    MSG msg;                     // a posted message ...
    std::function<void()> input; // ... or an injected input event
};

struct Queue {
    std::deque<Entry> entries;
    uint64_t lastSeq = 0;
};

thread_local Queue queue;
thread_local std::vector<ModalIdleHook*> idleHooks;
thread_local std::vector<HWND> modalWindows; // innermost last
thread_local PumpHooks hooks;

// Asks the hooks, newest first, until one acts or ends the loop. A hook may add or remove
// hooks meanwhile: one removed is not asked any more.
ModalIdleHook::Result AskIdleHooks(HWND modal) {
    // Works on a copy because a hook may change the list while it is being walked. A hook added
    // meanwhile is first asked in the next round.
    std::vector<ModalIdleHook*> hooks(idleHooks.rbegin(), idleHooks.rend());
    for (ModalIdleHook* hook : hooks) {
        if (std::find(idleHooks.begin(), idleHooks.end(), hook) == idleHooks.end()) continue;
        ModalIdleHook::Result r = hook->OnModalIdle(modal, NextTimerDue());
        if (r != ModalIdleHook::Result::Nothing) return r;
    }
    return ModalIdleHook::Result::Nothing;
}

void Push(Entry e) {
    e.seq = ++queue.lastSeq;
    queue.entries.push_back(std::move(e));
}

// Lists a parent before its children, so parents paint first. Handles are collected rather than
// pointers, since a paint handler may destroy windows still on the list.
void CollectPaints(const std::vector<HWND>& list, std::vector<HWND>& out) {
    for (HWND h : list) {
        detail::Window* w = detail::Find(h);
        if (!w) continue;
        if (w->needsPaint) out.push_back(h);
        CollectPaints(w->children, out);
    }
}

int32_t RunPaints() {
    std::vector<HWND> pending;
    CollectPaints(detail::TopLevel(), pending);
    int32_t n = 0;
    for (HWND h : pending) {
        detail::Window* w = detail::Find(h);
        if (!w || !w->needsPaint) continue;
        // Cleared before sending: if the handler invalidates its window again, the flag survives
        // for the next pump.
        w->needsPaint = false;
        SendMessageA(h, WM_PAINT, 0, 0);
        ++n;
    }
    return n;
}

bool AnyPaint(const std::vector<HWND>& list) {
    for (HWND h : list) {
        detail::Window* w = detail::Find(h);
        if (w && (w->needsPaint || AnyPaint(w->children))) return true;
    }
    return false;
}

} // namespace

namespace detail {
void QueueInput(std::function<void()> deliver) {
    Entry e;
    e.input = std::move(deliver);
    Push(std::move(e));
}
} // namespace detail

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Nothing is queued for an invalid window. Time and pointer position are those of posting, not
    // of delivery.
    if (!detail::Find(hwnd)) return FALSE_;
    Entry e;
    e.msg.hwnd = hwnd;
    e.msg.message = msg;
    e.msg.wParam = wParam;
    e.msg.lParam = lParam;
    e.msg.time = DWORD(CurrentClock().Now());
    GetCursorPos(&e.msg.pt);
    Push(std::move(e));
    return TRUE_;
}

// The rectangle and the erase flag are ignored: the whole window is marked, and repeated calls
// before the next pump merge into one WM_PAINT.
BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
    detail::Window* w = detail::Find(hwnd);
    if (!w) return FALSE_;
    w->needsPaint = true;
    return TRUE_;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
    detail::Window* w = detail::Find(hwnd);
    if (!w) return FALSE_;
    w->needsPaint = false;
    return TRUE_;
}

// Returns the previous hooks so that the caller can put them back.
PumpHooks SetPumpHooks(PumpHooks next) { return std::exchange(hooks, std::move(next)); }

int32_t DoEvents() {
    if (hooks.begin) hooks.begin();
    // Only what is pending now: a handler that keeps posting cannot keep the pump forever.
    uint64_t limit = queue.lastSeq;
    int32_t delivered = 0;
    // With entries 1 to 3 pending, limit is 3, and a message posted by a handler becomes 4 and
    // waits. A nested pump takes its own, later limit and may deliver 4 itself; the outer loop
    // then finds the queue empty or a higher number in front, and stops.
    while (!queue.entries.empty() && queue.entries.front().seq <= limit) {
        Entry e = std::move(queue.entries.front());
        queue.entries.pop_front(); // taken before delivery: a nested pump goes on after it
        ++delivered;
        if (e.input)
            e.input();
        else
            SendMessageA(e.msg.hwnd, e.msg.message, e.msg.wParam, e.msg.lParam);
    }
    delivered += RunDueTimers();
    delivered += RunPaints();
    if (hooks.end) hooks.end();
    return delivered;
}

bool HasPendingMessages() {
    if (!queue.entries.empty()) return true;
    // A negative due time means that no timer runs.
    int64_t due = NextTimerDue();
    if (due >= 0 && due <= CurrentClock().Now()) return true;
    return AnyPaint(detail::TopLevel());
}

// Only the pointer is kept, so a hook must be removed before it is destroyed. A hook added twice
// is asked twice, and RemoveModalIdleHook removes both entries.
void AddModalIdleHook(ModalIdleHook* hook) {
    if (hook) idleHooks.push_back(hook);
}

void RemoveModalIdleHook(ModalIdleHook* hook) {
    idleHooks.erase(std::remove(idleHooks.begin(), idleHooks.end(), hook), idleHooks.end());
}

bool RunModalLoop(const std::function<bool()>& done, HWND modal) {
    modalWindows.push_back(modal);
    // Pops the window on every way out, an exception from a handler included, so nested loops
    // always leave the innermost window last.
    struct Leave {
        ~Leave() { modalWindows.pop_back(); }
    } leave;
    while (!done()) {
        if (HasPendingMessages()) {
            DoEvents();
            continue;
        }
        switch (AskIdleHooks(modal)) {
        case ModalIdleHook::Result::Acted:
            continue;
        case ModalIdleHook::Result::EndLoop:
            // The loop ends either way; the result tells whether the condition was met, so false
            // means it was given up.
            return done();
        case ModalIdleHook::Result::Nothing:
            break;
        }
        if (!CurrentClock().Idle(NextTimerDue())) return done();
    }
    return true;
}

bool InModalLoop(HWND hwnd) {
    // Finds windows of outer loops too, not just the innermost. The test for 0 keeps a loop run
    // without a window from matching.
    return hwnd != 0 && std::find(modalWindows.begin(), modalWindows.end(), hwnd) != modalWindows.end();
}

// Counts everything ever queued on this thread, injected input included; it does not fall on
// delivery. After three posts and a pump it is still 3.
uint64_t QueuedMessageCount() { return queue.lastSeq; }

} // namespace plat
