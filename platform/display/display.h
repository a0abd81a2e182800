#pragma once
// The live display: while it is open, every visible top-level window of the thread is a
// real window on the screen (forms framed by the window manager with their caption as
// title; pass-through popups such as tool tips borderless, on top and never focused; other
// popups borderless), the screen is the real display's size, real input goes into the same
// injection path that scripts and tests use, the thread's clock is real and its idle wait
// sleeps until the next real event or timer tick, and after every pump the top-level
// windows that changed are composed again and shown.
//
// Nothing of the display's toolkit shows in this interface; without an open display the
// platform is headless, as it is by default.

#include <cstdint>
#include <string>
#include <vector>

namespace plat::display {

// Opens the display for the running thread (the first call wins; later ones return true).
// False, with the reason in `why`, when no display can be reached: neither $DISPLAY nor
// $WAYLAND_DISPLAY is set, or the display refuses the connection. Nothing changes then.
bool Open(std::string* why);
bool IsOpen();
// Closes every real window and gives the thread a virtual clock again; the platform is
// headless again.
void Close();

enum class BoxIcon { None, Error, Warning, Information };
// A real message box, modal over the thread's real windows, with one button per label (left
// to right). Returns the index of the button chosen: `defaultButton` answers Return,
// `escapeButton` Escape and closing the box. Raises 5 when the display is not open.
int32_t ShowMessageBox(const std::string& title, const std::string& text, BoxIcon icon,
                       const std::vector<std::string>& buttons, int32_t defaultButton,
                       int32_t escapeButton);

} // namespace plat::display
