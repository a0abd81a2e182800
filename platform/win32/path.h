#pragma once
// Paths as the library writes them, on this system.
//
// "\" and "/" both separate folders. A drive prefix is dropped: "C:\x\y.txt" is "/x/y.txt"
// and "C:y.txt" is "y.txt" (relative to the current folder). UNC paths ("\\server\share")
// become "//server/share". Everything else is used as it stands.

#include "win32/types.h"

#include <string>
#include <string_view>

namespace plat {

std::string NativePath(std::string_view path);

// The absolute form of a path (relative ones taken from the current folder), with "." and
// ".." resolved and "/" as separator. Returns its length when it fits the buffer with its
// NUL, else the buffer size needed (NUL included); 0 on failure (empty name). filePart, when
// given, points at the last component inside the buffer.
DWORD GetFullPathNameA(const char* name, DWORD bufferLength, char* buffer, char** filePart);

} // namespace plat
