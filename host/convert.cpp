/*
 * Converts single values and argument lists between the Lua stack and automation variants. ToArgs
 * builds a call's arguments on top of ToVariant, PushVariant brings results and event arguments
 * back, and PushColor wraps it for colours. A Lua value without a counterpart raises ScriptError,
 * while a variant without one becomes nil.
 */
#include "convert.h"

#include "guard.h"
#include "proxy.h"

#include "automation/marshal.h"

#include <cmath>
#include <limits>
#include <lua.hpp>

namespace host {

plat::Variant ToVariant(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return plat::Variant();
    case LUA_TBOOLEAN:
        return plat::Variant(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER:
        if (lua_isinteger(L, index)) {
            lua_Integer i = lua_tointeger(L, index);
            // 2147483647 still becomes a Long; 2147483648 becomes a Double, which is exact for
            // integers up to 2^53.
            if (i >= std::numeric_limits<int32_t>::min() &&
                i <= std::numeric_limits<int32_t>::max())
                return plat::Variant(int32_t(i));
            return plat::Variant(double(i));
        }
        return plat::Variant(double(lua_tonumber(L, index)));
    case LUA_TSTRING: {
        size_t size = 0;
        const char* text = lua_tolstring(L, index, &size);
        return plat::Variant(std::string(text, size));
    }
    case LUA_TUSERDATA:
        // Userdata that is not an object proxy falls out of the switch to the error below.
        if (const plat::Ref<plat::Object>* object = ToObject(L, index))
            return plat::Variant(*object);
        break;
    default:
        break;
    }
    throw ScriptError(std::string("a Lua ") + lua_typename(L, lua_type(L, index)) +
                      " cannot be passed to an automation object");
}

// Nils inside the list become Missing and those at the end vanish: (5, nil, 7, nil) gives three
// arguments, 5, Missing and 7.
plat::Args ToArgs(lua_State* L, int first) {
    int last = lua_gettop(L);
    while (last >= first && lua_isnil(L, last))
        --last; // trailing nils: not passed at all
    plat::Args args;
    for (int i = first; i <= last; ++i)
        args.push_back(lua_isnil(L, i) ? plat::Variant::Missing() : ToVariant(L, i));
    return args;
}

void PushVariant(lua_State* L, const plat::Variant& value) {
    using plat::VarType;
    switch (value.Type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte:
        lua_pushinteger(L, plat::CLng(value));
        return;
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
        lua_pushnumber(L, plat::CDbl(value));
        return;
    case VarType::String:
        lua_pushlstring(L, value.AsString().data(), value.AsString().size());
        return;
    case VarType::Boolean:
        lua_pushboolean(L, plat::CBool(value));
        return;
    case VarType::Object:
        PushObject(L, value.AsObject());
        return;
    case VarType::Error:
        // Missing is stored as an Error variant, so it is sorted out here and ends as nil; other
        // error values give their code.
        if (value.IsMissing()) break;
        lua_pushinteger(L, value.AsErrorCode());
        return;
    default:
        break;
    }
    lua_pushnil(L);
}

// Booleans are kept out of the colour path and stay Lua booleans. 0x8000000F arrives as
// 2147483663, not as a negative number.
void PushColor(lua_State* L, const plat::Variant& value) {
    if (value.IsNumeric() && value.Type() != plat::VarType::Boolean)
        lua_pushinteger(L, lua_Integer(plat::ColorFromVariant(value)));
    else
        PushVariant(L, value);
}

} // namespace host
