#include "messages.h"

#include "guard.h"

#include "framework/msg_box.h"

#include <lua.hpp>

namespace host {

namespace {

int MessageBoxes(lua_State* L) {
    const auto& boxes = plat::MsgBoxRecords();
    lua_createtable(L, int(boxes.size()), 0);
    lua_Integer n = 0;
    for (const plat::MsgBoxRecord& box : boxes) {
        lua_createtable(L, 0, 3);
        SetString(L, "Text", box.text);
        SetString(L, "Title", box.title);
        SetInteger(L, "Style", box.style);
        lua_rawseti(L, -2, ++n);
    }
    return 1;
}

int ClearMessageBoxes(lua_State*) {
    plat::ClearMsgBoxRecords();
    return 0;
}

// host.MsgBox(text [, style [, title]]): shows a message box (headless: recorded and answered
// with its default button; on the display: a real one) and returns the button answered.
int MsgBox(lua_State* L) {
    const std::string text = CheckString(L, 1, "MsgBox");
    const int32_t style = OptInt(L, 2, "MsgBox").value_or(plat::vbOKOnly);
    const std::string title = OptString(L, 3, "MsgBox").value_or("tavrin-host");
    lua_pushinteger(L, plat::ShowMsgBox(text, style, title));
    return 1;
}

} // namespace

void OpenMessages(lua_State* L) {
    const luaL_Reg functions[] = {{"MsgBox", Guarded<MsgBox>},
                                  {"MessageBoxes", Guarded<MessageBoxes>},
                                  {"ClearMessageBoxes", Guarded<ClearMessageBoxes>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
