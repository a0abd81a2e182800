#include "looking.h"

#include "guard.h"
#include "proxy.h"

#include "automation/dispatch.h"
#include "framework/form.h"
#include "framework/site.h"
#include "framework/user_control.h"
#include "gdi/compose.h"
#include "gdi/png_encode.h"
#include "gdi/sys_color.h"
#include "win32/input.h"
#include "win32/window.h"

#include <lua.hpp>

namespace host {

namespace {

plat::HWND WindowOf(plat::Object& object) {
    // A site stands for the control inside it, so that control's window is used; a site without a
    // control gives 0. Objects that are neither site nor form are asked for hWnd by name, which
    // lets that lookup raise its own error.
    if (auto* site = dynamic_cast<plat::ControlSite*>(&object))
        return site->Control() ? site->Control()->hWnd() : 0;
    if (auto* form = dynamic_cast<plat::Form*>(&object)) return form->hWnd();
    return plat::CLng(plat::Dispatch(plat::Ref<plat::Object>(&object)).Get("hWnd"));
}

int Screenshot(lua_State* L) {
    std::string path = CheckString(L, 1, "Screenshot");
    plat::Surface image;
    if (lua_isnoneornil(L, 2)) {
        image = plat::ComposeScreen();
    } else {
        plat::Ref<plat::Object> object = CheckObject(L, 2, "Screenshot");
        plat::HWND hwnd = WindowOf(*object);
        // Rejects the 0 of an empty site, and a handle whose window is gone, before composing.
        if (!plat::IsWindow(hwnd)) throw ScriptError("Screenshot: the object has no window");
        image = plat::ComposeWindow(hwnd);
    }
    plat::WritePng(path, image.View());
    lua_pushlstring(L, path.data(), path.size());
    return 1;
}

int Pixel(lua_State* L) {
    plat::COLORREF color =
        plat::GetScreenPixel(plat::POINT{CheckInt(L, 1, "Pixel"), CheckInt(L, 2, "Pixel")});
    // A point without a colour gives nil rather than a number. Black is 0, which Lua counts as
    // true, so a script can test the result directly.
    if (color == plat::CLR_INVALID)
        lua_pushnil(L);
    else
        lua_pushinteger(L, color);
    return 1;
}

int Pointer(lua_State* L) {
    lua_pushinteger(L, plat::CurrentCursorShape());
    return 1;
}

} // namespace

void OpenLooking(lua_State* L) {
    const luaL_Reg functions[] = {{"Screenshot", Guarded<Screenshot>},
                                  {"Pixel", Guarded<Pixel>},
                                  {"Pointer", Guarded<Pointer>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
