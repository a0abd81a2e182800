#pragma once
// Registration of an in-process server: tavrin-host --register LIB and --unregister LIB
// load the library and call its DllRegisterServer or DllUnregisterServer export.

#include <cstdint>
#include <string>

namespace host {

// The export's result (0 for success). Throws std::runtime_error when the library cannot be
// loaded or has no such export. A path without "/" names a file of the current folder,
// never one of the system's library folders.
int32_t CallServerRegistration(const std::string& path, bool unregister);

} // namespace host
