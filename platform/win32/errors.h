#pragma once
// The system error codes that registry calls return and the other system calls leave in
// the thread's last error.

#include "win32/types.h"

namespace plat {

using LSTATUS = int32_t;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_PATH_NOT_FOUND = 3;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_NO_MORE_FILES = 18;
inline constexpr LSTATUS ERROR_BAD_LENGTH = 24;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr LSTATUS ERROR_INVALID_NAME = 123;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;
inline constexpr LSTATUS ERROR_BADDB = 1009;       // the registry file is damaged
inline constexpr LSTATUS ERROR_CANTREAD = 1012;    // the registry file cannot be read
inline constexpr LSTATUS ERROR_CANTWRITE = 1013;   // the registry file cannot be written
inline constexpr LSTATUS ERROR_KEY_DELETED = 1018; // the key of an open handle was deleted

inline constexpr HANDLE INVALID_HANDLE_VALUE = -1;

DWORD GetLastError();
void SetLastError(DWORD code);

} // namespace plat
