#include "input.h"

#include "guard.h"

#include "automation/error.h"
#include "automation/utf.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/timer.h"

#include <lua.hpp>

namespace host {

namespace {

plat::MouseButton ButtonArg(lua_State* L, int index, const char* function) {
    // A button left out means the left one. Names are matched exactly, so "Left" is an error;
    // index and function serve only the message.
    std::string name = OptString(L, index, function).value_or("left");
    if (name == "left") return plat::MouseButton::Left;
    if (name == "right") return plat::MouseButton::Right;
    if (name == "middle") return plat::MouseButton::Middle;
    throw ScriptError(std::string("bad argument #") + std::to_string(index) + " to '" + function +
                      "' (\"left\", \"right\" or \"middle\" expected)");
}

int MouseMove(lua_State* L) {
    plat::InjectMouseMove(CheckInt(L, 1, "MouseMove"), CheckInt(L, 2, "MouseMove"));
    plat::DoEvents();
    return 0;
}

int MouseDown(lua_State* L) {
    plat::InjectMouseDown(ButtonArg(L, 1, "MouseDown"));
    plat::DoEvents();
    return 0;
}

int MouseUp(lua_State* L) {
    plat::InjectMouseUp(ButtonArg(L, 1, "MouseUp"));
    plat::DoEvents();
    return 0;
}

// host.Click(x, y [, button]): move there, press and release.
int Click(lua_State* L) {
    // All arguments are read before the first event, so a bad button name cannot leave the mouse
    // moved or a click half done.
    int32_t x = CheckInt(L, 1, "Click");
    int32_t y = CheckInt(L, 2, "Click");
    plat::MouseButton button = ButtonArg(L, 3, "Click");
    plat::InjectMouseMove(x, y);
    // Pumping after each step lets the window handle the move before the press, and the press
    // before the release, as with separate calls.
    plat::DoEvents();
    plat::InjectMouseDown(button);
    plat::DoEvents();
    plat::InjectMouseUp(button);
    plat::DoEvents();
    return 0;
}

int Wheel(lua_State* L) {
    plat::InjectMouseWheel(CheckInt(L, 1, "Wheel"));
    plat::DoEvents();
    return 0;
}

int KeyDown(lua_State* L) {
    plat::InjectKeyDown(CheckInt(L, 1, "KeyDown"));
    plat::DoEvents();
    return 0;
}

int KeyUp(lua_State* L) {
    plat::InjectKeyUp(CheckInt(L, 1, "KeyUp"));
    plat::DoEvents();
    return 0;
}

// The code point of the first character of a UTF-8 text.
uint32_t FirstCodePoint(const std::string& text) {
    char32_t code = 0;
    if (plat::Utf8Decode(text, 0, code) == 0) throw ScriptError("KeyPress: no UTF-8 character");
    return uint32_t(code);
}

// host.KeyPress(char): a one-character text or a character code.
int KeyPress(lua_State* L) {
    uint32_t code = 0;
    // lua_type keeps texts and numbers apart: "5" types the character 5 (code 53), while the
    // number 5 is itself the code. Only the first character of a longer text is sent.
    if (lua_type(L, 1) == LUA_TSTRING) {
        std::string text = CheckString(L, 1, "KeyPress");
        if (text.empty()) throw ScriptError("KeyPress: empty text");
        code = FirstCodePoint(text);
    } else {
        int32_t number = CheckInt(L, 1, "KeyPress");
        if (number < 0 || number > 0x10FFFF) throw ScriptError("KeyPress: no character code");
        code = uint32_t(number);
    }
    plat::InjectChar(code);
    plat::DoEvents();
    return 0;
}

int Wait(lua_State* L) {
    int32_t ms = CheckInt(L, 1, "Wait");
    if (ms < 0) throw ScriptError("Wait: the time must not be negative");
    if (plat::VirtualClock* clock = plat::CurrentVirtualClock()) {
        clock->Advance(ms);
        return 0;
    }
    // On the real clock (the live display) the time passes while the queue is pumped; a
    // timer of the wait's length wakes the idle loop when it is over.
    bool over = false;
    plat::UINT timer = plat::SetTimer(0, 0, plat::UINT(ms), [&] { over = true; });
    plat::RunModalLoop([&] { return over; });
    plat::KillTimer(0, timer);
    return 0;
}

int DoEvents(lua_State* L) {
    // The plat:: is needed: inside this namespace a plain DoEvents names this very function.
    lua_pushinteger(L, plat::DoEvents());
    return 1;
}

} // namespace

void OpenInput(lua_State* L) {
    const luaL_Reg functions[] = {{"MouseMove", Guarded<MouseMove>},
                                  {"MouseDown", Guarded<MouseDown>},
                                  {"MouseUp", Guarded<MouseUp>},
                                  {"Click", Guarded<Click>},
                                  {"Wheel", Guarded<Wheel>},
                                  {"KeyDown", Guarded<KeyDown>},
                                  {"KeyUp", Guarded<KeyUp>},
                                  {"KeyPress", Guarded<KeyPress>},
                                  {"Wait", Guarded<Wait>},
                                  {"DoEvents", Guarded<DoEvents>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
