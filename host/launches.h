#pragma once
// host.Launches and host.ClearLaunches: the programs started and documents opened through
// the platform's shell.

struct lua_State;

namespace host {

void OpenLaunches(lua_State* L);

} // namespace host
