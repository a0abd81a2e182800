// Real events as injected input, in screen pixels: the same path scripts and tests use.

#include "display/live.h"

#include "automation/utf.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::display::detail {
namespace {

thread_local WheelSteps tWheel;
thread_local std::vector<HWND> tCloseRequests;

// As the window's close box would; a window destroyed meanwhile is passed over.
void AskToClose(HWND hwnd) {
    if (IsWindow(hwnd)) SendMessageA(hwnd, WM_CLOSE, 0, 0);
}

// Moves the pointer to a point of a real window, given in that window's pixels.
bool MoveTo(uint32_t windowId, int32_t x, int32_t y) {
    HWND hwnd = WindowOfId(windowId);
    RECT rect;
    if (!hwnd || !GetWindowRect(hwnd, &rect)) return false;
    POINT now;
    GetCursorPos(&now);
    if (now.x != rect.left + x || now.y != rect.top + y)
        InjectMouseMove(rect.left + x, rect.top + y);
    return true;
}

bool ButtonOf(uint8_t button, MouseButton& out) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        out = MouseButton::Left;
        return true;
    case SDL_BUTTON_RIGHT:
        out = MouseButton::Right;
        return true;
    case SDL_BUTTON_MIDDLE:
        out = MouseButton::Middle;
        return true;
    default:
        return false;
    }
}

// Typed text as characters; a byte that starts no valid sequence is skipped.
void Text(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t code = 0;
        const size_t length = Utf8Decode(text, pos, code);
        if (length == 0) {
            ++pos;
            continue;
        }
        InjectChar(uint32_t(code));
        pos += length;
    }
}

void WindowEvent(const SDL_WindowEvent& e) {
    HWND hwnd = WindowOfId(e.windowID);
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // A disabled window (behind a modal dialog) takes no close request, as it takes no
        // click: it would unload under the dialog, or once the dialog has gone.
        if (hwnd && IsWindowEnabled(hwnd) && std::ranges::find(tCloseRequests, hwnd) == tCloseRequests.end())
            tCloseRequests.push_back(hwnd);
        break;
    case SDL_WINDOWEVENT_LEAVE: {
        // The pointer went to another window: where it is now is only known globally.
        int32_t x = 0, y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        POINT now;
        GetCursorPos(&now);
        if (now.x != x || now.y != y) InjectMouseMove(x, y);
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (hwnd && GetFocus() != hwnd && !IsChild(hwnd, GetFocus())) SetFocus(hwnd);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Exposed(e.windowID);
        break;
    case SDL_WINDOWEVENT_MOVED:
        Moved(e.windowID, e.data1, e.data2);
        break;
    default:
        break;
    }
}

} // namespace

int32_t WheelSteps::Take(float notches) {
    // A device's fractions (tenths, sevenths) are no exact binary numbers: a sum that falls
    // short of a whole unit by less than the rounding of a float counts as that unit, so
    // that ten times 0.7 notches is 840 units, not 839.
    constexpr double kSlack = 1.0 / 1024;
    rest_ += double(notches) * WHEEL_DELTA;
    double whole = std::trunc(rest_ + (rest_ < 0 ? -kSlack : kSlack));
    rest_ -= whole;
    return int32_t(whole);
}

int32_t VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return VK_F1 + 12 + (key - SDLK_F13);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1); // numpad 1-9
    // The other keys with a code: editing, moving, modifiers, the keypad's other keys, and
    // the punctuation keys as a US keyboard has them (plus the key beside the left Shift
    // of European keyboards).
    static constexpr struct {
        SDL_Keycode key;
        int32_t vk;
    } kCodes[] = {
        {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},           {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN}, {SDLK_LSHIFT, VK_SHIFT},      {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},     {SDLK_LALT, VK_MENU},
        {SDLK_RALT, VK_MENU},       {SDLK_PAUSE, 0x13},           {SDLK_CAPSLOCK, 0x14},
        {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},       {SDLK_PAGEUP, 0x21},
        {SDLK_PAGEDOWN, 0x22},      {SDLK_END, 0x23},             {SDLK_HOME, 0x24},
        {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},             {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},       {SDLK_PRINTSCREEN, 0x2C},     {SDLK_INSERT, 0x2D},
        {SDLK_DELETE, 0x2E},        {SDLK_LGUI, 0x5B},            {SDLK_RGUI, 0x5C},
        {SDLK_APPLICATION, 0x5D},   {SDLK_KP_0, 0x60},            {SDLK_KP_MULTIPLY, 0x6A},
        {SDLK_KP_PLUS, 0x6B},       {SDLK_KP_MINUS, 0x6D},        {SDLK_KP_PERIOD, 0x6E},
        {SDLK_KP_DIVIDE, 0x6F},     {SDLK_NUMLOCKCLEAR, 0x90},    {SDLK_SCROLLLOCK, 0x91},
        {SDLK_SEMICOLON, 0xBA},     {SDLK_EQUALS, 0xBB},          {SDLK_PLUS, 0xBB},
        {SDLK_COMMA, 0xBC},         {SDLK_MINUS, 0xBD},           {SDLK_PERIOD, 0xBE},
        {SDLK_SLASH, 0xBF},         {SDLK_BACKQUOTE, 0xC0},       {SDLK_LEFTBRACKET, 0xDB},
        {SDLK_BACKSLASH, 0xDC},     {SDLK_RIGHTBRACKET, 0xDD},    {SDLK_QUOTE, 0xDE},
        {SDLK_LESS, 0xE2},
    };
    for (const auto& code : kCodes)
        if (code.key == key) return code.vk;
    return 0;
}

uint32_t ControlCharOf(SDL_Keycode key, uint16_t mod) {
    // With Ctrl alone a letter types its control code; SDL gives no text for it. With Alt
    // as well (AltGr) the layout's character comes as text input.
    if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z)
        return uint32_t(key - SDLK_a + 1);
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return '\r';
    case SDLK_BACKSPACE:
        return '\b';
    case SDLK_TAB:
        return '\t';
    case SDLK_ESCAPE:
        return 0x1B;
    default:
        return 0;
    }
}

void HandleEvent(const SDL_Event& event) {
    MouseButton button;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        MoveTo(event.motion.windowID, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!ButtonOf(event.button.button, button) ||
            !MoveTo(event.button.windowID, event.button.x, event.button.y))
            break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            InjectMouseDown(button);
        else
            InjectMouseUp(button);
        break;
    case SDL_MOUSEWHEEL: {
        if (!MoveTo(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY)) break;
        float notches = event.wheel.preciseY;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (int32_t delta = tWheel.Take(notches)) InjectMouseWheel(delta);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!WindowOfId(event.key.windowID)) break;
        if (int32_t vk = VirtualKeyOf(event.key.keysym.sym)) {
            if (event.type == SDL_KEYDOWN)
                InjectKeyDown(vk);
            else
                InjectKeyUp(vk);
        }
        if (event.type == SDL_KEYDOWN)
            if (uint32_t c = ControlCharOf(event.key.keysym.sym, event.key.keysym.mod))
                InjectChar(c);
        break;
    case SDL_TEXTINPUT:
        if (WindowOfId(event.text.windowID)) Text(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        WindowEvent(event.window);
        break;
    default:
        break;
    }
}

void DeliverCloseRequests() {
    std::vector<HWND> requests = std::exchange(tCloseRequests, {});
    for (HWND hwnd : requests)
        AskToClose(hwnd);
}

bool DeliverCloseRequestOf(HWND hwnd) {
    auto it = std::ranges::find(tCloseRequests, hwnd);
    if (it == tCloseRequests.end()) return false;
    tCloseRequests.erase(it);
    AskToClose(hwnd);
    return true;
}

void PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}

} // namespace plat::display::detail
