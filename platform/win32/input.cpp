// The pointer, injected input, hit testing, capture, focus and key state.

#include "win32/input.h"

#include "win32/message.h"
#include "win32/messages.h"
#include "win32/window_state.h"
#include "win32/window_proc.h"

#include <array>
#include <bitset>
#include <utility>

namespace plat {
namespace {

// Keeps the thread's pointer, key, capture and focus state and turns injected events into window
// messages. An injection updates the live state first, then queues a closure holding a snapshot of
// the keys and, for the mouse, of the position. When the pump runs the closure, it publishes the
// key snapshot for GetKeyState, picks the target window from the capture, focus and windows of
// that moment, and sends the message. GetAsyncKeyState and the cursor functions read the live
// state instead. Capture and focus are stored as plain handles and looked up again before use,
// because a window may have gone meanwhile.
struct KeyState {
    bool down = false;
    bool pressedSinceQuery = false;
};

struct InputState {
    POINT cursor{0, 0};
    HWND capture = 0;
    HWND focus = 0;
    std::array<KeyState, 256> keys{};
    // The keys and buttons that were down when the input message being delivered (the
    // latest one) was injected: what GetKeyState reads.
    std::bitset<256> messageKeys;
};

thread_local InputState input;

// Null for a code outside 0 to 255, which SetKey then ignores and GetAsyncKeyState reports as 0.
KeyState* Key(int32_t vk) {
    if (vk < 0 || vk > 255) return nullptr;
    return &input.keys[size_t(vk)];
}

void SetKey(int32_t vk, bool down) {
    if (KeyState* k = Key(vk)) {
        // A release leaves this flag set, so a press and release between two queries is still
        // noticed.
        if (down) k->pressedSinceQuery = true;
        k->down = down;
    }
}

std::bitset<256> DownKeys() {
    std::bitset<256> down;
    for (size_t vk = 0; vk < input.keys.size(); ++vk)
        down[vk] = input.keys[vk].down;
    return down;
}

// Reads the live state, so callers update the key first: a left button press carries MK_LBUTTON,
// its release does not.
WPARAM MouseKeyState() {
    WPARAM mk = 0;
    if (input.keys[VK_LBUTTON].down) mk |= MK_LBUTTON;
    if (input.keys[VK_RBUTTON].down) mk |= MK_RBUTTON;
    if (input.keys[VK_MBUTTON].down) mk |= MK_MBUTTON;
    if (input.keys[VK_SHIFT].down) mk |= MK_SHIFT;
    if (input.keys[VK_CONTROL].down) mk |= MK_CONTROL;
    return mk;
}

// Walks up the parents until a handle finds no window. An invalid hwnd therefore yields true, and
// callers must check the window themselves.
bool EnabledChain(HWND hwnd) {
    for (detail::Window* w = detail::Find(hwnd); w; w = detail::Find(w->parent))
        if (w->style & WS_DISABLED) return false;
    return true;
}

HWND MouseTarget(POINT screen) {
    // A valid capture wins without a hit test or a check that the window is enabled.
    if (detail::Find(input.capture)) return input.capture;
    HWND hit = WindowFromPoint(screen);
    return hit && EnabledChain(hit) ? hit : 0;
}

void QueueMouse(UINT msg, int32_t wheelDelta = 0) {
    POINT at = input.cursor;
    WPARAM mk = MouseKeyState();
    const std::bitset<256> keys = DownKeys();
    // Position, buttons and keys are copied now, but the target is chosen at delivery: an earlier
    // event in the queue may have moved the capture or changed the windows.
    detail::QueueInput([=] {
        input.messageKeys = keys;
        HWND target = MouseTarget(at);
        if (!target) return;
        if (msg == WM_MOUSEWHEEL) {
            // The wheel keeps screen coordinates. A delta of -120 travels as 0xFF88 in the high
            // word, above the MK_ bits.
            SendMessageA(target, msg, MAKEWPARAM(int32_t(mk), wheelDelta), MAKELPARAM(at.x, at.y));
            return;
        }
        POINT client = at;
        ScreenToClient(target, &client);
        SendMessageA(target, msg, mk, MAKELPARAM(client.x, client.y));
    });
}

int32_t ButtonKey(MouseButton b) {
    switch (b) {
    case MouseButton::Left: return VK_LBUTTON;
    case MouseButton::Right: return VK_RBUTTON;
    case MouseButton::Middle: return VK_MBUTTON;
    }
    return VK_LBUTTON;
}

UINT ButtonMessage(MouseButton b, bool down) {
    switch (b) {
    case MouseButton::Left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case MouseButton::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case MouseButton::Middle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    return WM_NULL;
}

void QueueKey(UINT msg, WPARAM wParam, LPARAM lParam) {
    const std::bitset<256> keys = DownKeys();
    detail::QueueInput([=] {
        input.messageKeys = keys;
        // Focus is read at delivery, so when a queued click moves the focus, the keys queued
        // behind it reach the newly focused window.
        HWND target = input.focus;
        if (detail::Find(target) && EnabledChain(target)) SendMessageA(target, msg, wParam, lParam);
    });
}

} // namespace

namespace detail {
// Drops the handle silently: no WM_CAPTURECHANGED or WM_KILLFOCUS is sent to the window.
void ForgetWindowInput(HWND hwnd) {
    if (input.capture == hwnd) input.capture = 0;
    if (input.focus == hwnd) input.focus = 0;
}
} // namespace detail

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE_;
    *point = input.cursor;
    return TRUE_;
}

BOOL SetCursorPos(int32_t x, int32_t y) {
    InjectMouseMove(x, y);
    return TRUE_;
}

void InjectMouseMove(int32_t x, int32_t y) {
    // Must precede QueueMouse, which copies the cursor position into the event.
    input.cursor = POINT{x, y};
    QueueMouse(WM_MOUSEMOVE);
}

void InjectMouseDown(MouseButton button) {
    SetKey(ButtonKey(button), true);
    QueueMouse(ButtonMessage(button, true));
}

void InjectMouseUp(MouseButton button) {
    SetKey(ButtonKey(button), false);
    QueueMouse(ButtonMessage(button, false));
}

void InjectMouseWheel(int32_t delta) { QueueMouse(WM_MOUSEWHEEL, delta); }

void InjectKeyDown(int32_t vk) {
    SetKey(vk, true);
    QueueKey(WM_KEYDOWN, WPARAM(vk), 1);
}

void InjectKeyUp(int32_t vk) {
    SetKey(vk, false);
    QueueKey(WM_KEYUP, WPARAM(vk), LPARAM(0xC0000001u));
}

void InjectChar(uint32_t code) {
    if (code <= 0xFFFF) {
        QueueKey(WM_CHAR, code, 1);
        return;
    }
    // Beyond the 16 bits a character message (and a control's KeyAscii) holds: its UTF-16
    // surrogate pair, one message each, as the platform's own text input delivers it.
    code -= 0x10000;
    // For U+1F600 the remainder is 0xF600: the upper ten bits (0x3D) give 0xD83D, the lower ten
    // (0x200) give 0xDE00.
    QueueKey(WM_CHAR, 0xD800 + ((code >> 10) & 0x3FF), 1);
    QueueKey(WM_CHAR, 0xDC00 + (code & 0x3FF), 1);
}

HWND SetCapture(HWND hwnd) {
    if (!detail::Find(hwnd)) return 0;
    HWND old = detail::Find(input.capture) ? input.capture : 0;
    // Stored before the old window is told, so its handler already sees the new owner through
    // GetCapture. Capturing again for the same window sends nothing.
    input.capture = hwnd;
    if (old && old != hwnd) SendMessageA(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
    return old;
}

BOOL ReleaseCapture() {
    HWND old = input.capture;
    input.capture = 0;
    if (detail::Find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE_;
}

HWND GetCapture() { return detail::Find(input.capture) ? input.capture : 0; }

HWND SetFocus(HWND hwnd) {
    HWND old = detail::Find(input.focus) ? input.focus : 0;
    if (hwnd == 0) {
        input.focus = 0;
        if (old) SendMessageA(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    // A refused request returns 0, which is also the answer when nothing had the focus before;
    // GetFocus tells the two apart.
    if (!detail::Find(hwnd) || !EnabledChain(hwnd)) return 0;
    if (old == hwnd) return old;
    input.focus = hwnd;
    if (old) SendMessageA(old, WM_KILLFOCUS, WPARAM(hwnd), 0);
    // The WM_KILLFOCUS handler may have destroyed hwnd, so it is looked up again.
    if (detail::Find(hwnd)) SendMessageA(hwnd, WM_SETFOCUS, WPARAM(old), 0);
    return old;
}

HWND GetFocus() { return detail::Find(input.focus) ? input.focus : 0; }

int16_t GetKeyState(int32_t vk) {
    if (vk < 0 || vk > 255) return 0;
    // The result is negative as a signed 16-bit value when the key was down, so callers may test
    // for < 0.
    return static_cast<int16_t>(input.messageKeys[size_t(vk)] ? 0x8000u : 0u);
}

int16_t GetAsyncKeyState(int32_t vk) {
    KeyState* k = Key(vk);
    if (!k) return 0;
    // A key that is held gives 0x8001 on the first query and 0x8000 on the next; one tapped in
    // between gives 1, then 0.
    uint16_t result = (k->down ? 0x8000u : 0u) | (k->pressedSinceQuery ? 1u : 0u);
    k->pressedSinceQuery = false;
    return static_cast<int16_t>(result);
}

void SetWindowCursor(HWND hwnd, int32_t shape, std::shared_ptr<const CursorPicture> picture) {
    if (detail::Window* w = detail::Find(hwnd)) {
        // Shape and picture are replaced together, so choosing a system shape without a picture
        // drops the previous custom one.
        w->cursor = shape;
        w->cursorPicture = std::move(picture);
    }
}

int32_t GetWindowCursor(HWND hwnd) {
    detail::Window* w = detail::Find(hwnd);
    return w ? w->cursor : 0;
}

namespace {
// The window whose pointer shows: the one that gets the mouse there, so that a disabled
// window (behind a modal dialog) shows the arrow instead of what it set before.
HWND PointerOwner() {
    return MouseTarget(input.cursor);
}
} // namespace

int32_t CurrentCursorShape() { return GetWindowCursor(PointerOwner()); }

std::shared_ptr<const CursorPicture> CurrentCursorPicture() {
    detail::Window* w = detail::Find(PointerOwner());
    return w ? w->cursorPicture : nullptr;
}

} // namespace plat
