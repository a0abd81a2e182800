#include "script.h"

#include "child.h"
#include "context.h"
#include "display.h"
#include "events.h"
#include "forms.h"
#include "imagelist.h"
#include "input.h"
#include "list.h"
#include "looking.h"
#include "luaobject.h"
#include "launches.h"
#include "messages.h"
#include "modal.h"
#include "objects.h"
#include "proxy.h"
#include "registry.h"
#include "traceback.h"

#include "framework/server_loader.h"

#include <cstdio>
#include <cstring>
#include <lua.hpp>
#include <memory>

namespace host {

static_assert(LUA_EXTRASPACE >= sizeof(void*), "the context pointer lives in the extra space");

// The extra space holds the address of RunScript's local shared_ptr, so the result is valid only
// while RunScript is active. Lua copies this space into new coroutines, so it works from those
// too.
std::shared_ptr<ScriptContext>& ContextOf(lua_State* L) {
    std::shared_ptr<ScriptContext>* context;
    std::memcpy(&context, lua_getextraspace(L), sizeof context);
    return *context;
}

namespace {

void OpenHost(lua_State* L) {
    lua_newtable(L);
    OpenForms(L);
    OpenEvents(L);
    OpenInput(L);
    OpenLooking(L);
    OpenObjects(L);
    OpenChild(L);
    OpenImageList(L);
    OpenList(L);
    OpenLuaObjects(L);
    OpenMessages(L);
    OpenModal(L);
    OpenLaunches(L);
    OpenRegistry(L);
    OpenDisplayFunctions(L);
    lua_setglobal(L, "host");
}

void PushArgs(lua_State* L, const std::string& path, const std::vector<std::string>& args) {
    lua_createtable(L, int(args.size()), 1);
    // For the arguments a and b, arg[0] is the path, arg[1] is a and arg[2] is b.
    lua_pushlstring(L, path.data(), path.size());
    lua_rawseti(L, -2, 0);
    for (size_t i = 0; i < args.size(); ++i) {
        lua_pushlstring(L, args[i].data(), args[i].size());
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    lua_setglobal(L, "arg");
}

// Loads and runs the script; false after an error, which is left on the stack.
bool Run(lua_State* L, const std::string& path, const std::vector<std::string>& args) {
    // The handler must lie below the chunk and its arguments, as lua_pcall removes those.
    lua_pushcfunction(L, PushTraceback);
    int handler = lua_gettop(L);
    if (luaL_loadfile(L, path.c_str()) != LUA_OK) return false;
    for (const std::string& a : args)
        lua_pushlstring(L, a.data(), a.size());
    return lua_pcall(L, int(args.size()), 0, handler) == LUA_OK;
}

int Report(const char* text) {
    // Flushed first so that the script's earlier output comes before the error message.
    std::fflush(stdout);
    std::fprintf(stderr, "tavrin-host: %s\n", text);
    return 1;
}

} // namespace

int RunScript(const std::string& path, const std::vector<std::string>& args) {
    auto context = std::make_shared<ScriptContext>();
    lua_State* L = luaL_newstate();
    if (!L) return Report("cannot create the Lua state");
    std::shared_ptr<ScriptContext>* slot = &context;
    std::memcpy(lua_getextraspace(L), &slot, sizeof slot);
    context->L = L;

    plat::InstallServerLoader(); // classes come from the servers in the registry
    luaL_openlibs(L);
    OpenProxies(L);
    OpenHost(L);
    PushArgs(L, path, args);

    int status = 0;
    if (!Run(L, path, args)) status = Report(lua_tostring(L, -1));
    // On the display the forms stay open until their user closes them.
    if (status == 0) RunMessageLoop(*context);

    // The forms unload while the state still runs their controls' last events.
    CloseForms(*context);
    if (status == 0 && context->pendingError) status = Report(context->pendingError->c_str());
    CloseModal(*context);
    ForgetAllHandlers(*context);
    UnregisterScriptClasses(*context);
    context->L = nullptr;
    lua_close(L);
    std::fflush(stdout);
    return status;
}

} // namespace host
