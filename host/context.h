#pragma once
// What one script run shares between its Lua side and the callbacks that reach Lua from
// the platform: event handlers, Lua-backed objects, the event log, the open forms and the
// modal-dialog handler.
//
// The context outlives the Lua state: objects that the platform or a control library still
// holds once the script has ended find `L` null and fail their calls instead of touching a
// closed state.

#include "automation/object.h"
#include "automation/variant.h"
#include "framework/form.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct lua_State;

namespace plat {
class ModalIdleHook;
}

namespace host {

struct EventHandler {
    plat::Ref<plat::Object> source; // the site whose event it handles
    std::string foldedName;
    int function = 0; // Lua registry reference
};

struct ScriptContext {
    lua_State* L = nullptr; // null once the state is closed or closing
    // An error of an event handler, raised in the script when control returns to it.
    std::optional<std::string> pendingError;
    std::vector<std::string> events;
    std::vector<EventHandler> handlers;
    std::vector<plat::Ref<plat::Form>> forms;   // the forms the script made that may still load
    std::vector<std::string> registeredClasses; // ProgIDs entered by the script
    int modalHandler = 0;                       // host.OnModal's function (registry), 0: none
    std::shared_ptr<plat::ModalIdleHook> modalHook; // asks it while the script runs
};

// The context of a state (kept in the state's extra space).
std::shared_ptr<ScriptContext>& ContextOf(lua_State* L);

} // namespace host
