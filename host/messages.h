#pragma once
// host.MessageBoxes() lists the message boxes shown so far as {Text=, Title=, Style=};
// host.ClearMessageBoxes() forgets them.

struct lua_State;

namespace host {

void OpenMessages(lua_State* L);

} // namespace host
