#pragma once
// The library's one error reporter and the two lookups it uses.

#include "win32/types.h"

#include <cstdint>
#include <string>

namespace tavrin {

// Per-thread switches, zeroed on every thread. -1 is true.
extern thread_local int16_t SilentError;    // while non-zero, traps report nothing
extern thread_local int16_t ErrInitialised; // set by the first Error object of the thread

// Builds the report, appends it to the configured log file, hands it to the external
// handler "TavrinErrorHandler.ErrorHandler" or shows it in a message box. Never throws.
void ReportError(int32_t Number, std::string Description, std::string ProcName, int32_t LineNo,
                 std::string ModuleKind, std::string ModuleName);

// One registry value as text; "" when it cannot be read.
std::string GetRegValue(plat::HKEY& hKey, std::string& SubKey, std::string& ValueName);

// The full path of the executable hosting the library; "" when it cannot be found.
std::string GetHostExePath();

// The six-line report text (CR LF between lines, none after the last).
std::string FormatErrorReport(int32_t Number, const std::string& Description,
                              const std::string& ProcName, int32_t LineNo,
                              const std::string& ModuleKind, const std::string& ModuleName);

} // namespace tavrin
