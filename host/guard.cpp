/*
 * Forms the border between C++ exceptions and Lua errors. RunGuarded calls a function body, turns
 * whatever standard exception it throws into a Lua value and raises that only after the C++
 * handlers have ended. The argument and option readers report bad input by throwing, so they are
 * meant to run inside such a body. Numbered errors travel as tables with a shared metatable, and
 * VbErrorOf turns such a table back into an exception value.
 */
#include "guard.h"

#include "context.h"

#include <cmath>
#include <lua.hpp>

namespace host {

namespace {

constexpr const char* kErrorMeta = "tavrin.Error";

// Builds, for example, "Run-time error 380: Invalid property value (Width)", leaving out the
// parentheses when there is no member. Values stay on the stack until the end, since the text
// pointers are valid only while Lua holds the strings.
int ErrorToString(lua_State* L) {
    lua_pushliteral(L, "Number");
    lua_rawget(L, 1);
    lua_Integer number = lua_tointeger(L, -1);
    lua_pushliteral(L, "Description");
    lua_rawget(L, 1);
    const char* text = lua_tostring(L, -1);
    lua_pushliteral(L, "Member");
    lua_rawget(L, 1);
    const char* member = lua_tostring(L, -1);
    if (member)
        lua_pushfstring(L, "Run-time error %d: %s (%s)", int(number), text ? text : "", member);
    else
        lua_pushfstring(L, "Run-time error %d: %s", int(number), text ? text : "");
    return 1;
}

// Raises the pending error of an event handler, if there is one.
bool PushPendingError(lua_State* L) {
    auto& context = ContextOf(L);
    if (!context || !context->pendingError) return false;
    // Taken out and cleared, so the error is raised once. Lua copies the text, and the local
    // string is destroyed before the caller raises the error.
    std::string text = std::move(*context->pendingError);
    context->pendingError.reset();
    lua_pushlstring(L, text.data(), text.size());
    return true;
}

const char* TypeOf(lua_State* L, int index) {
    return lua_typename(L, lua_type(L, index));
}

[[noreturn]] void BadArgument(lua_State* L, int index, const char* function, const char* want) {
    // An argument that was not passed at all is reported as "no value", a nil as "nil".
    throw ScriptError(std::string("bad argument #") + std::to_string(index) + " to '" + function +
                      "' (" + want + " expected, got " + TypeOf(L, index) + ")");
}

int32_t ToInt32(double value, int index, const char* function) {
    // The range is tested before the cast, which is undefined for values that do not fit. 3.0
    // gives 3, while 3.5, 2147483648 and NaN are refused.
    if (!std::isfinite(value) || value < -2147483648.0 || value > 2147483647.0 ||
        value != std::floor(value))
        throw ScriptError(std::string("bad argument #") + std::to_string(index) + " to '" +
                          function + "' (32-bit integer expected)");
    return int32_t(value);
}

} // namespace

int RunGuarded(lua_State* L, LuaBody body) {
    // A negative count marks failure, as a body returns zero or more results.
    int results = -1;
    try {
        results = body(L);
    } catch (const MemberError& e) {
        PushVbError(L, e.number(), e.description(), e.member());
    } catch (const plat::VbError& e) {
        PushVbError(L, e.number(), e.description());
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
    }
    // Raised outside the catch blocks because lua_error does not return and may jump past
    // destructors; by now the exception object is gone.
    if (results < 0) return lua_error(L);
    // A handler's error replaces the results of a body that succeeded. If the body failed, its own
    // error goes first and the pending one waits for a later guarded call.
    if (PushPendingError(L)) return lua_error(L);
    return results;
}

void PushVbError(lua_State* L, int32_t number, const std::string& description,
                 const std::string& member) {
    lua_createtable(L, 0, 3);
    if (!member.empty()) SetString(L, "Member", member);
    SetInteger(L, "Number", number);
    SetString(L, "Description", description);
    // True only the first time in a state, when the metatable is new and needs its __tostring. It
    // is pushed either way.
    if (luaL_newmetatable(L, kErrorMeta)) {
        lua_pushcfunction(L, ErrorToString);
        lua_setfield(L, -2, "__tostring");
    }
    lua_setmetatable(L, -2);
}

plat::VbError VbErrorOf(lua_State* L, int index, int32_t fallback) {
    // Made absolute because the pushes below would shift a negative index.
    index = lua_absindex(L, index);
    if (lua_type(L, index) == LUA_TTABLE) {
        lua_pushliteral(L, "Number");
        lua_rawget(L, index);
        bool has = lua_isinteger(L, -1);
        int32_t number = has ? int32_t(lua_tointeger(L, -1)) : 0;
        lua_pop(L, 1);
        // Only a table with an integer Number counts as a numbered error. Others fall through to
        // the fallback number, where a table without text becomes "(error object is a table
        // value)".
        if (has) {
            lua_pushliteral(L, "Description");
            lua_rawget(L, index);
            const char* text = lua_tostring(L, -1);
            std::string description = text ? text : plat::ErrorText(number);
            lua_pop(L, 1);
            return plat::VbError(number, description);
        }
    }
    const char* text = lua_tostring(L, index);
    return plat::VbError(
        fallback, text ? text : std::string("(error object is a ") + TypeOf(L, index) + " value)");
}

std::string CheckString(lua_State* L, int index, const char* function) {
    // Strict on purpose of type: a number is refused, although Lua could convert it. The length is
    // taken along, so embedded zero bytes survive.
    if (lua_type(L, index) != LUA_TSTRING) BadArgument(L, index, function, "string");
    size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return std::string(text, size);
}

double CheckNumber(lua_State* L, int index, const char* function) {
    if (lua_type(L, index) != LUA_TNUMBER) BadArgument(L, index, function, "number");
    return lua_tonumber(L, index);
}

int32_t CheckInt(lua_State* L, int index, const char* function) {
    return ToInt32(CheckNumber(L, index, function), index, function);
}

std::optional<std::string> OptString(lua_State* L, int index, const char* function) {
    // A missing argument and nil both mean not given; a value of the wrong type still raises an
    // error.
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return CheckString(L, index, function);
}

std::optional<double> OptNumber(lua_State* L, int index, const char* function) {
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return CheckNumber(L, index, function);
}

std::optional<int32_t> OptInt(lua_State* L, int index, const char* function) {
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return CheckInt(L, index, function);
}

void CheckTable(lua_State* L, int index, const char* function) {
    if (lua_type(L, index) != LUA_TTABLE) BadArgument(L, index, function, "table");
}

namespace {
// Pushes table[key] without metamethods and returns its type.
int RawField(lua_State* L, int table, const char* key) {
    // Fixed before the key is pushed, which would shift a relative index by one.
    table = lua_absindex(L, table);
    lua_pushstring(L, key);
    return lua_rawget(L, table);
}

[[noreturn]] void BadField(const char* key, const char* want) {
    throw ScriptError(std::string("option '") + key + "' must be a " + want);
}
} // namespace

std::optional<std::string> FieldString(lua_State* L, int table, const char* key) {
    int type = RawField(L, table, key);
    std::optional<std::string> result;
    if (type == LUA_TSTRING) {
        size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        // Copied before the pop, as the pointer is valid only while the value is on the stack.
        result = std::string(text, size);
    }
    lua_pop(L, 1);
    if (type != LUA_TNIL && type != LUA_TSTRING) BadField(key, "string");
    return result;
}

std::optional<double> FieldNumber(lua_State* L, int table, const char* key) {
    int type = RawField(L, table, key);
    std::optional<double> result;
    if (type == LUA_TNUMBER) result = lua_tonumber(L, -1);
    lua_pop(L, 1);
    // An absent option gives no value, but a wrong type is an error: Width = "320" raises "option
    // 'Width' must be a number".
    if (type != LUA_TNIL && type != LUA_TNUMBER) BadField(key, "number");
    return result;
}

std::optional<bool> FieldBool(lua_State* L, int table, const char* key) {
    int type = RawField(L, table, key);
    std::optional<bool> result;
    // An explicit false is a value, distinct from an absent option, so a caller's value_or(true)
    // does not override it.
    if (type == LUA_TBOOLEAN) result = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    if (type != LUA_TNIL && type != LUA_TBOOLEAN) BadField(key, "boolean");
    return result;
}

void SetString(lua_State* L, const char* key, const std::string& value) {
    // The table must be on top of the stack; once the value is pushed it sits at -2, and
    // lua_setfield pops the value again.
    lua_pushlstring(L, value.data(), value.size());
    lua_setfield(L, -2, key);
}

void SetInteger(lua_State* L, const char* key, int64_t value) {
    lua_pushinteger(L, lua_Integer(value));
    lua_setfield(L, -2, key);
}

void SetBoolean(lua_State* L, const char* key, bool value) {
    lua_pushboolean(L, value);
    lua_setfield(L, -2, key);
}

} // namespace host
