#pragma once
// Forms of the script: host.Form{...} and host.LoadForm(path, {...}), each shown at once,
// with the methods form:Add, form:Control, form:Save and form:Close.

#include "context.h"

struct lua_State;

namespace host {

void OpenForms(lua_State* L);
// Unloads the script's forms that are still loaded (the script ends): their controls
// terminate.
void CloseForms(ScriptContext& context);

} // namespace host
