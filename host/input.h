#pragma once
// Input at screen pixels and time on the virtual clock: host.MouseMove, MouseDown,
// MouseUp, Click, Wheel, KeyDown, KeyUp, KeyPress, Wait and DoEvents. Every injection is
// delivered at once (the message queue is pumped before the call returns).

struct lua_State;

namespace host {

void OpenInput(lua_State* L);

} // namespace host
