#pragma once
// The message handler of protected calls: the error's text followed by a traceback.

struct lua_State;

namespace host {

int PushTraceback(lua_State* L);

} // namespace host
