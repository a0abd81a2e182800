#pragma once
// The live display for scripts: tavrin-host --display opens it before the script runs, and
// host.Run() runs the message loop until the script's last form is closed.

#include "context.h"

#include <string>

struct lua_State;

namespace host {

// Opens the display and shows message boxes on it; false with the reason when there is none.
bool OpenDisplay(std::string& why);
void CloseDisplay();
// With the display open: pumps real events, timers and paints until no form of the script
// is shown any more (or an event handler failed); headless it returns at once.
void RunMessageLoop(ScriptContext& context);
// host.Run() and host.Display (true while the display is open).
void OpenDisplayFunctions(lua_State* L);

} // namespace host
