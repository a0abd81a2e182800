// host.Launches(): every start and open through the shell since host.ClearLaunches(),
// oldest first, each {File=, Parameters=, Directory=, Show=} as the caller passed them.

#include "launches.h"

#include "guard.h"

#include "win32/shell.h"

#include <lua.hpp>

namespace host {

namespace {

int Launches(lua_State* L) {
    const std::vector<plat::ShellLaunch> launches = plat::ShellLaunches();
    lua_createtable(L, int(launches.size()), 0);
    for (size_t i = 0; i < launches.size(); ++i) {
        lua_createtable(L, 0, 4);
        SetString(L, "File", launches[i].file);
        SetString(L, "Parameters", launches[i].parameters);
        SetString(L, "Directory", launches[i].directory);
        SetInteger(L, "Show", launches[i].show);
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    return 1;
}

int ClearLaunches(lua_State*) {
    plat::ClearShellLaunches();
    return 0;
}

} // namespace

void OpenLaunches(lua_State* L) {
    const luaL_Reg functions[] = {{"Launches", Guarded<Launches>},
                                  {"ClearLaunches", Guarded<ClearLaunches>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
