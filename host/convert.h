#pragma once
// Values between Lua and automation variants.
//
// Lua to variant: nil is Empty (or Missing, for an argument), booleans are Booleans,
// integers that fit are 32-bit Longs and other numbers Doubles, strings are strings, object
// proxies are objects (host.Nothing is an object variable holding no object). Tables and
// functions have no variant form.
// Variant to Lua: Empty, Null and Missing are nil, integers are integers, floating point and
// currency are numbers, strings are strings, Booleans are booleans, objects are proxies.

#include "automation/variant.h"

struct lua_State;

namespace host {

plat::Variant ToVariant(lua_State* L, int index);
// The arguments from `first` to the top of the stack; nil stands for a missing argument.
plat::Args ToArgs(lua_State* L, int first);
void PushVariant(lua_State* L, const plat::Variant& value);
// An OLE colour read from a variant: system colours (high bit set) stay positive.
void PushColor(lua_State* L, const plat::Variant& value);

} // namespace host
