#pragma once
// Custom resources of a module: blocks of bytes kept by type name and number, as a
// library carries them beside its pictures. Types are compared without regard to ASCII
// case ("LIC" and "lic" are one type).

#include "win32/types.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// Enters a resource of a module, replacing one of the same type and number.
void AddResource(HINSTANCE module, std::string_view type, int32_t id, std::vector<uint8_t> bytes);
// Removes it; false when the module had no such resource.
bool RemoveResource(HINSTANCE module, std::string_view type, int32_t id);

// The bytes of a resource; raises 326 (Resource with identifier '<id>' not found) when the
// module has none of that type and number.
std::vector<uint8_t> LoadResData(HINSTANCE module, int32_t id, std::string_view type);

} // namespace plat
