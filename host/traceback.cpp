#include "traceback.h"

#include <lua.hpp>

namespace host {

int PushTraceback(lua_State* L) {
    const char* text = luaL_tolstring(L, 1, nullptr); // runs __tostring of error objects
    luaL_traceback(L, L, text, 1);
    return 1;
}

} // namespace host
