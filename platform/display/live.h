#pragma once
// Inside the display folder only: the real windows, the translation of real events into
// injected input, and the pointer.

#include "win32/types.h"

#include <SDL.h>

#include <cstdint>

namespace plat::display::detail {

// How a top-level window shows on the display.
enum class WindowKind {
    Framed,     // WS_CAPTION: the window manager's frame, the caption as title
    Borderless, // other popups (a dialog that is its own picture)
    ToolTip,    // WS_EX_TRANSPARENT: borderless, always on top, never focused
};
WindowKind KindOf(HWND hwnd);

// Creates, moves and destroys the real windows so that they follow the visible top-level
// windows, and shows those whose content changed since they were last shown.
void SyncWindows();
void DestroyWindows();
// Whether any real window is open.
bool AnyWindow();
// The platform window behind a real window's id; 0 when none.
HWND WindowOfId(uint32_t windowId);
SDL_Window* RealWindowOf(HWND hwnd);
// The real window must be shown again (its content was lost).
void Exposed(uint32_t windowId);
// The window manager moved a real window: the platform window follows.
void Moved(uint32_t windowId, int32_t x, int32_t y);

// Translates one real event into injected input.
void HandleEvent(const SDL_Event& event);
// Closing a real window asks its platform window to close (WM_CLOSE, as its close box
// would). The request waits until no handler is running, so that a form never unloads
// under a control whose handler pumps messages (an animation between its frames).
void DeliverCloseRequests();
// The close request of a modal loop's own window, delivered by that loop when it is idle
// (no handler of the dialog runs then): false when there is none.
bool DeliverCloseRequestOf(HWND hwnd);
// Every real event waiting now.
void PollEvents();
// The virtual-key code of a real key; 0 for keys without one.
int32_t VirtualKeyOf(SDL_Keycode key);
// The control character a key types besides its key messages (Return, Backspace, Tab,
// Escape, and a letter held with Ctrl but not Alt: Ctrl+A 1 ... Ctrl+Z 26); 0 for the
// others, whose text comes as text input.
uint32_t ControlCharOf(SDL_Keycode key, uint16_t mod = KMOD_NONE);

// Wheel turns in units of WHEEL_DELTA per notch: fractions of a notch add up, and a step is
// given whenever the sum reaches a whole unit.
class WheelSteps {
  public:
    int32_t Take(float notches);

  private:
    double rest_ = 0;
};

// Shows the pointer that the window under it (or the capture) asks for.
void UpdateCursor();
void FreeCursors();

} // namespace plat::display::detail
