/*
 * Turns a Lua array into a list object that late-bound code can read and extend. NewList copies
 * the texts into a vector and hands it to a HostList, so later changes to the Lua table do not
 * reach the object. Callers then find its members by name through Table.
 */
#include "list.h"

#include "guard.h"
#include "proxy.h"

#include "automation/error.h"

#include <lua.hpp>

namespace host {

std::string HostList::List(int32_t index) const {
    // The check comes before the cast to size_t, which would turn -1 into a huge index. With two
    // entries, 0 and 1 pass and 2 raises.
    if (index < 0 || index >= ListCount()) plat::Raise(381, "Invalid property array index");
    return entries_[size_t(index)];
}

const plat::DispatchTable<HostList>& HostList::Table() {
    using namespace plat;
    static const InterfaceInfo info =
        InterfaceInfo("HostList", Guid::Of("5C1E0B1A-7A53-4C42-9F0E-3B1D2C4A6E01"),
                      iface::DispatchOnly)
            .Get("ListCount", 1, vt::Long())
            .Get("List", 2, vt::String(), {Param("Index", vt::Long())})
            .Method("AddItem", 3, TypeDesc::Void(), {Param("Item", vt::String())});
    static const DispatchTable<HostList> table = Bind<HostList>(info)
                                                     .Get("ListCount", &HostList::ListCount)
                                                     .Get("List", &HostList::List)
                                                     .Method("AddItem", &HostList::AddItem);
    return table;
}

namespace {

// host.NewList{"a", "b", ...}
int NewList(lua_State* L) {
    std::vector<std::string> entries;
    if (!lua_isnoneornil(L, 1)) {
        CheckTable(L, 1, "NewList");
        lua_Integer count = lua_Integer(lua_rawlen(L, 1));
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(L, 1, i);
            // Numbers are accepted because lua_tostring converts them. It does so on the stack
            // copy, so the script's table keeps its number.
            if (lua_type(L, -1) != LUA_TSTRING && lua_type(L, -1) != LUA_TNUMBER)
                throw ScriptError("NewList: entries must be texts");
            entries.emplace_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    }
    // An absent or nil argument arrives here with no entries and gives an empty list.
    PushObject(L, plat::MakeRef<HostList>(std::move(entries)));
    return 1;
}

} // namespace

void OpenList(lua_State* L) {
    const luaL_Reg functions[] = {{"NewList", Guarded<NewList>}, {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
