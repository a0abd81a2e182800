#pragma once
// Running a script: a Lua 5.4 state with the standard libraries and the `host` table, the
// script's arguments in `arg` (arg[0] is the script) and as `...`.

#include <string>
#include <vector>

namespace host {

// Returns the exit status: 0 when the script ran to its end, 1 after an error, which is
// written to standard error with its traceback.
int RunScript(const std::string& path, const std::vector<std::string>& args);

} // namespace host
