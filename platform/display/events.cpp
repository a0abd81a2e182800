// Real events as injected input, in screen pixels: the same path scripts and tests use.

#include "display/live.h"

#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/window.h"

#include <cmath>

namespace plat::display::detail {
namespace {

thread_local WheelSteps tWheel;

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

void Text(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t code = *p;
        int more = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        code &= more ? 0x3Fu >> more : 0x7Fu;
        ++p;
        for (; more > 0 && (*p & 0xC0) == 0x80; --more, ++p)
            code = (code << 6) | (*p & 0x3Fu);
        if (more == 0) InjectChar(code);
    }
}

void WindowEvent(const SDL_WindowEvent& e) {
    HWND hwnd = WindowOfId(e.windowID);
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        if (hwnd) PostMessageA(hwnd, WM_CLOSE, 0, 0);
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
    rest_ += double(notches) * WHEEL_DELTA;
    double whole = std::trunc(rest_);
    rest_ -= whole;
    return int32_t(whole);
}

int32_t VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1); // numpad 1-9
    switch (key) {
    case SDLK_KP_0:
        return 0x60;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_PAGEUP:
        return 0x21;
    case SDLK_PAGEDOWN:
        return 0x22;
    case SDLK_END:
        return 0x23;
    case SDLK_HOME:
        return 0x24;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_INSERT:
        return 0x2D;
    case SDLK_DELETE:
        return 0x2E;
    default:
        return 0;
    }
}

uint32_t ControlCharOf(SDL_Keycode key) {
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
            if (uint32_t c = ControlCharOf(event.key.keysym.sym)) InjectChar(c);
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

void PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}

} // namespace plat::display::detail
