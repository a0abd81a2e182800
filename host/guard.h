#pragma once
// The boundary between Lua and C++. Lua raises its errors with longjmp, which must never
// cross C++ frames that own resources, so every C function the script calls runs its body
// through RunGuarded: the body reads its arguments with the readers below and throws C++
// exceptions; RunGuarded turns them into Lua errors once every C++ frame has unwound.
//
// Run-time errors (plat::VbError) become Lua error values that carry the number and the
// description: a table {Number=, Description=} whose text is "Run-time error N: text".

#include "automation/error.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

struct lua_State;

namespace host {

// An error in the script's use of the host (a bad argument, a missing option).
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A run-time error about one member by name; its Lua value also names the member.
class MemberError : public plat::VbError {
  public:
    MemberError(int32_t number, std::string member) : VbError(number), member_(std::move(member)) {}
    const std::string& member() const noexcept { return member_; }

  private:
    std::string member_;
};

using LuaBody = int (*)(lua_State* L);

// Runs the body; its C++ exceptions, and an event handler's error left pending meanwhile,
// become a Lua error.
int RunGuarded(lua_State* L, LuaBody body);
template <LuaBody Body> int Guarded(lua_State* L) {
    return RunGuarded(L, Body);
}

// Pushes the Lua value of a run-time error: {Number=, Description=[, Member=]}.
void PushVbError(lua_State* L, int32_t number, const std::string& description,
                 const std::string& member = {});
// The run-time error a Lua error value stands for: the number and description of a value
// pushed by PushVbError (or any table with a Number field), else `fallback` with the text
// of the value.
plat::VbError VbErrorOf(lua_State* L, int index, int32_t fallback);

// Argument readers; each throws ScriptError naming the argument and the function.
std::string CheckString(lua_State* L, int index, const char* function);
double CheckNumber(lua_State* L, int index, const char* function);
int32_t CheckInt(lua_State* L, int index, const char* function);
std::optional<std::string> OptString(lua_State* L, int index, const char* function);
std::optional<double> OptNumber(lua_State* L, int index, const char* function);
std::optional<int32_t> OptInt(lua_State* L, int index, const char* function);
void CheckTable(lua_State* L, int index, const char* function);

// Fields of an options table (read raw, so no metamethod runs).
std::optional<std::string> FieldString(lua_State* L, int table, const char* key);
std::optional<double> FieldNumber(lua_State* L, int table, const char* key);
std::optional<bool> FieldBool(lua_State* L, int table, const char* key);

// Fields of a result table on top of the stack.
void SetString(lua_State* L, const char* key, const std::string& value);
void SetInteger(lua_State* L, const char* key, int64_t value);
void SetBoolean(lua_State* L, const char* key, bool value);

} // namespace host
