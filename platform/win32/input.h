#pragma once
// Mouse and keyboard of the running thread: the pointer position, injected input, mouse
// capture, keyboard focus, the asynchronous key state and the pointer shape.
//
// Injection changes the pointer position and the key state at once and queues the event;
// the event becomes a window message when the queue is pumped (DoEvents): mouse messages
// go to the capturing window, else to the deepest visible window under the pointer (none
// when that window or one of its ancestors is disabled), in the target's client
// coordinates; key messages go to the focus window. The wheel message carries the screen
// position instead. wParam holds the MK_ state of the buttons and of Shift and Ctrl after
// the event (the wheel's in its low word, its signed distance in its high word).

#include "win32/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

enum class MouseButton { Left, Right, Middle };

BOOL GetCursorPos(POINT* point); // screen pixels
// Moves the pointer like InjectMouseMove.
BOOL SetCursorPos(int32_t x, int32_t y);

void InjectMouseMove(int32_t x, int32_t y);
void InjectMouseDown(MouseButton button); // at the pointer's position
void InjectMouseUp(MouseButton button);
void InjectMouseWheel(int32_t delta); // WHEEL_DELTA (120) per notch, positive away from the user
void InjectKeyDown(int32_t vk);       // WM_KEYDOWN, wParam = vk
void InjectKeyUp(int32_t vk);         // WM_KEYUP
void InjectChar(uint32_t code);       // WM_CHAR, wParam = the character's code point (above
                                     // U+FFFF: two, its UTF-16 surrogates)

// All mouse messages go to hwnd until released, wherever the pointer is. Returns the window
// that held the capture before (it gets WM_CAPTURECHANGED); 0 for an invalid window.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// Keyboard focus; returns the previous focus (0 and no change for an invalid or disabled
// window). SetFocus(0) removes the focus: keys then go nowhere. A window loses the focus
// and the capture when it is disabled or destroyed.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Bit 0x8000: the key or button is down now; bit 1: it was pressed since the previous
// query of the same key (the query clears it). VK_LBUTTON, VK_RBUTTON, VK_MBUTTON for the
// mouse buttons.
int16_t GetAsyncKeyState(int32_t vk);
// Bit 0x8000: the key or button was down when the input message being handled (the latest
// one delivered) was injected, whatever happened since; input queued together is thus seen
// in the state of its own moment. The shift state of key and mouse events reads this.
int16_t GetKeyState(int32_t vk);

// The picture of a custom pointer shape: 0x00BBGGRR pixels, row by row, an alpha plane (one
// byte per pixel, 0 transparent; empty when opaque) and the hot spot.
struct CursorPicture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t hotX = 0;
    int32_t hotY = 0;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
    bool operator==(const CursorPicture&) const = default;
};

// The pointer shape a window asks for (0 the default; a class's windows start with the
// class's hCursor), with the picture of a custom shape (null for the system's shapes), and
// the shape shown now: that of the capturing window, else of the window under the pointer;
// 0 over no window and over a disabled one.
void SetWindowCursor(HWND hwnd, int32_t shape, std::shared_ptr<const CursorPicture> picture = {});
int32_t GetWindowCursor(HWND hwnd);
int32_t CurrentCursorShape();
// The picture of the shape shown now; null for a system shape.
std::shared_ptr<const CursorPicture> CurrentCursorPicture();

} // namespace plat
