#pragma once
// The library as an in-process server: its classes in the process's class table, its
// registration in the registry, and the version resource a host can read.

#include "automation/guid.h"
#include "framework/server_loader.h"

#include <cstdint>
#include <string_view>

namespace tavrin {

// Enters the library's creatable classes in the class table (done when the library is
// loaded; calling it again changes nothing).
void RegisterLibraryClasses();

// The version resource's value of that name ("FileVersion", "ProductVersion",
// "ProductName", "InternalName", "FileDescription", "OLESelfRegister"); empty for others.
std::string_view VersionValue(std::string_view name);

} // namespace tavrin

// The standard exports of an in-process server (see framework/server_loader.h), and the C
// entry points for hosts: the version resource and numbered bitmap resources.
extern "C" {
plat::HRESULT DllGetClassObject(const plat::Guid* clsid, const plat::Guid* iid, void** factory);
plat::HRESULT DllCanUnloadNow();
plat::HRESULT DllRegisterServer();
plat::HRESULT DllUnregisterServer();

// The value of the version resource's entry, or null for an unknown name.
const char* TavrinVersionValue(const char* name);
// The numbered bitmap (30000 is the toolbox bitmap): its size and 0x00BBGGRR pixels row by
// row from the top; false for an unknown number.
bool TavrinResourceBitmap(int32_t id, int32_t* width, int32_t* height, const uint32_t** pixels);
}
