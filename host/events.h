#pragma once
// The events of sited controls: every event of every control the host sites is recorded
// in the event log as "Name(arg,arg,...)", and handed to the script's handler for it.
//
// A handler receives the event's arguments; the values it returns replace the
// by-reference arguments in order (return true sets a Cancel), nil leaving one as it is.
// An error in a handler is not passed into the control that raised the event: it is kept
// and raised in the script when control returns to it.

#include "automation/variant.h"
#include "context.h"

#include <memory>
#include <string>

struct lua_State;

namespace plat {
class ControlSite;
class Form;
} // namespace plat

namespace host {

// Records and dispatches the events of the site from now on.
void WatchEvents(const std::shared_ptr<ScriptContext>& context, plat::ControlSite& site);
// Drops the script's handlers of the form's controls.
void ForgetHandlers(ScriptContext& context, plat::Form& form);
// Drops every handler (the script ends).
void ForgetAllHandlers(ScriptContext& context);

// One argument as the log shows it: strings in double quotes, booleans true/false,
// numbers as %.14g, Empty, Null, Nothing, or the class of an object.
std::string FormatEventArg(const plat::Variant& value);

// host.On, host.Events, host.ClearEvents.
void OpenEvents(lua_State* L);

} // namespace host
