// Opening and closing the live display, its clock and its part in every pump.

#include "display/display.h"

#include "display/live.h"

#include "automation/error.h"
#include "win32/clock.h"
#include "win32/message.h"
#include "win32/window.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace plat::display {
namespace {

// The real clock's timers tick on a grid of this many milliseconds, as a desktop's timers
// do (its clock ticks 64 times a second), so that a 1 ms timer (the side menu's leave
// watch) wakes the thread some sixty times a second instead of a thousand.
constexpr int64_t kTimerGridMs = 16;

// The real clock of the display: its idle wait shows what changed, then sleeps until a real
// event arrives or the next timer tick is due.
class DisplayClock : public RealClock {
  public:
    bool Idle(int64_t nextDue) override {
        detail::SyncWindows();
        int32_t timeout = -1;
        if (nextDue >= 0) {
            const int64_t wake = (nextDue + kTimerGridMs - 1) / kTimerGridMs * kTimerGridMs;
            timeout = int32_t(std::clamp<int64_t>(wake - Now(), 0, INT_MAX));
        } else if (!detail::AnyWindow()) {
            return false; // no window and no timer: nothing can happen any more
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout)) {
            detail::HandleEvent(event);
            detail::PollEvents();
        }
        AfterWait();
        return true;
    }

  private:
    static void AfterWait();
};

// A modal loop runs inside the handler that showed its dialog, so the requests that wait for
// no handler to run would wait for the dialog to close: the loop delivers the one of its own
// window when it is idle.
class CloseModalWindow : public ModalIdleHook {
  public:
    Result OnModalIdle(HWND modal, int64_t) override {
        return modal != 0 && detail::DeliverCloseRequestOf(modal) ? Result::Acted
                                                                  : Result::Nothing;
    }
};

struct State {
    bool open = false;
    PumpHooks headlessHooks;
    bool syncing = false;
    int32_t pumps = 0; // pumps running now: more than one when a handler pumps
    bool polled = false; // the idle wait has just taken every real event
    std::unique_ptr<CloseModalWindow> closeModal;
};

thread_local State tState;

void DisplayClock::AfterWait() {
    tState.polled = true;
    // An idle wait outside every pump, or the start of the outermost pump, runs no handler.
    if (tState.pumps == 0) detail::DeliverCloseRequests();
}

void BeforePump() {
    const bool outermost = tState.pumps++ == 0;
    // The pump that follows an idle wait finds no new event (the wait took them all): asking
    // the display again would only cost the round trip, sixty times a second.
    if (!std::exchange(tState.polled, false)) detail::PollEvents();
    if (outermost) detail::DeliverCloseRequests();
}

void AfterPump() {
    if (tState.pumps > 0) --tState.pumps;
    if (tState.syncing) return;
    tState.syncing = true;
    detail::SyncWindows();
    tState.syncing = false;
}

int NoCloseRequest(void*, SDL_Event* event) {
    return !(event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE);
}

// Whether SDL's driver was chosen by the user ($SDL_VIDEODRIVER), who then gets it as it is.
bool ChosenDriver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

bool RealDriver(const char* name) {
    const std::string driver = name ? name : "";
    return driver != "offscreen" && driver != "dummy" && !driver.empty();
}

bool Reachable(std::string* why) {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (ChosenDriver() || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    if (why) *why = "no display: neither $DISPLAY nor $WAYLAND_DISPLAY is set";
    return false;
}

} // namespace

bool Open(std::string* why) {
    if (tState.open) return true;
    if (!Reachable(why)) return false;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SIGINT and SIGTERM keep ending the program: SDL would turn them into a quit event,
    // and the platform has no such message, so Ctrl+C, kill and timeout did nothing.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The pictures are composed in memory: the window system's own framebuffer shows them.
    // (Without this SDL probes OpenGL with a hidden test window first, loading and
    // unloading the GL driver, which leaves its allocations behind.)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("the display cannot be opened: ") + SDL_GetError();
        return false;
    }
    if (!ChosenDriver() && !RealDriver(SDL_GetCurrentVideoDriver())) {
        // SDL falls back to drawing off screen when no display answers: nobody could see
        // or close the windows, and the message loop would run for ever.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (why) *why = "the display cannot be opened: no X11 or Wayland display answers";
        return false;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        SetScreenSize(mode.w, mode.h);
    tState.open = true;
    SetClock(std::make_shared<DisplayClock>());
    tState.headlessHooks = SetPumpHooks({&BeforePump, &AfterPump});
    tState.closeModal = std::make_unique<CloseModalWindow>();
    AddModalIdleHook(tState.closeModal.get());
    SDL_StartTextInput();
    return true;
}

bool IsOpen() {
    return tState.open;
}

void Close() {
    if (!tState.open) return;
    SetPumpHooks(std::move(tState.headlessHooks));
    RemoveModalIdleHook(tState.closeModal.get());
    detail::DestroyWindows();
    detail::FreeCursors();
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SetClock(std::make_shared<VirtualClock>());
    tState = State{};
}

int32_t ShowMessageBox(const std::string& title, const std::string& text, BoxIcon icon,
                       const std::vector<std::string>& buttons, int32_t defaultButton,
                       int32_t escapeButton) {
    if (!tState.open) Raise(err::InvalidCall, "The display is not open");
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (int32_t(i) == defaultButton) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (int32_t(i) == escapeButton) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, int(i), buttons[i].c_str()});
    }
    Uint32 flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    switch (icon) {
    case BoxIcon::Error:
        flags |= SDL_MESSAGEBOX_ERROR;
        break;
    case BoxIcon::Warning:
        flags |= SDL_MESSAGEBOX_WARNING;
        break;
    case BoxIcon::Information:
        flags |= SDL_MESSAGEBOX_INFORMATION;
        break;
    case BoxIcon::None:
        break;
    }
    // Modal over the window that has the keyboard focus, else over the topmost one.
    SDL_Window* parent = SDL_GetKeyboardFocus();
    for (HWND top : ChildWindows(0)) {
        if (parent) break;
        if (IsWindowVisible(top)) parent = detail::RealWindowOf(top);
    }
    SDL_MessageBoxData box{flags,       parent, title.c_str(), text.c_str(), int(data.size()),
                           data.data(), nullptr};
    int chosen = -1;
    const bool shown = SDL_ShowMessageBox(&box, &chosen) == 0;
    if (!shown) {
        // Said on standard error, so that an answer nobody gave is not taken for one.
        const std::string line = "[MsgBox \"" + title + "\" could not be shown (" + SDL_GetError() +
                                 "), answered with its escape button] " + text + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (!shown || chosen < 0) chosen = escapeButton;
    // The box was modal: keys, presses, wheel turns and close requests given to the other
    // windows while it was open go nowhere (moves stay, so that hovering follows the
    // pointer, and so do the other window events, which repaint and place the windows).
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEMOTION - 1);
    SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL);
    SDL_FilterEvents(&NoCloseRequest, nullptr);
    return chosen;
}

} // namespace plat::display
