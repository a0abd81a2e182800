#pragma once
// File search. The last component of the pattern may hold the wild cards "*" (any run of
// characters) and "?" (one character) ("*.*" matches every name); a path without wild cards
// finds that file or folder itself. Names match with case, as the file system spells them,
// with wild cards or without: the rule of every other file look-up here (opening,
// loading). A pattern that ends in a separator, is empty or has wild cards in a folder name
// finds nothing. "." and ".." are not reported. Paths go through NativePath (path.h).

#include "win32/errors.h"
#include "win32/types.h"

#include <cstdint>

namespace plat {

struct FILETIME {
    DWORD dwLowDateTime = 0; // 100 ns intervals since 1 January 1601 (UTC)
    DWORD dwHighDateTime = 0;
};

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02; // names starting with "."
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// The ANSI search record.
struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    DWORD dwReserved0 = 0;
    DWORD dwReserved1 = 0;
    char cFileName[260] = {};
    char cAlternateFileName[14] = {};
};

// The first match and a search handle, or INVALID_HANDLE_VALUE (last error
// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND).
HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
// The next match; FALSE with ERROR_NO_MORE_FILES at the end.
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);

// Wild-card match of one name ("*" and "?"; other characters match with case).
bool MatchesPattern(const char* pattern, const char* name);

} // namespace plat
