#pragma once
// Modal dialogs and the screen as a script sees them: host.OnModal (a handler that acts
// whenever a modal loop has nothing to do), host.TopWindows and host.ScreenSize.

#include "context.h"

struct lua_State;

namespace host {

// host.OnModal, host.TopWindows, host.ScreenSize; hooks the script's modal loops.
void OpenModal(lua_State* L);
// Drops the handler and the hook (the script ends).
void CloseModal(ScriptContext& context);

} // namespace host
