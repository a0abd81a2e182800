#include "traceback.h"

#include "guard.h"

#include <lua.hpp>

namespace host {

int PushTraceback(lua_State* L) {
    // A plain error table {Number=, Description=} reads as the error values objects raise,
    // instead of as the table's address.
    if (lua_type(L, 1) == LUA_TTABLE) {
        if (luaL_getmetafield(L, 1, "__tostring") != LUA_TNIL) {
            lua_pop(L, 1); // its own text
        } else {
            lua_pushliteral(L, "Number");
            const bool numbered = lua_rawget(L, 1) == LUA_TNUMBER && lua_isinteger(L, -1);
            lua_pop(L, 1);
            if (numbered) {
                const plat::VbError error = VbErrorOf(L, 1, 0);
                PushVbError(L, error.number(), error.description());
                lua_replace(L, 1);
            }
        }
    }
    const char* text = luaL_tolstring(L, 1, nullptr); // runs __tostring of error objects
    luaL_traceback(L, L, text, 1);
    return 1;
}

} // namespace host
