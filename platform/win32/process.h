#pragma once
// Process information: the current process and a snapshot of the system's process list
// (read from /proc).

#include "win32/errors.h"
#include "win32/types.h"

#include <cstdint>

namespace plat {

inline constexpr DWORD TH32CS_SNAPPROCESS = 0x2;

// The ANSI process entry, 296 bytes as the library's callers lay it out: set dwSize to
// sizeof(PROCESSENTRY32) before the first call. szExeFile holds the full path of the
// executable when it can be read (this system's processes of the same user) and fits,
// else its file name.
struct PROCESSENTRY32 {
    DWORD dwSize = 0;
    DWORD cntUsage = 0;
    DWORD th32ProcessID = 0;
    DWORD th32DefaultHeapID = 0;
    DWORD th32ModuleID = 0;
    DWORD cntThreads = 0;
    DWORD th32ParentProcessID = 0;
    int32_t pcPriClassBase = 0;
    DWORD dwFlags = 0;
    char szExeFile[260] = {};
};
static_assert(sizeof(PROCESSENTRY32) == 296);

DWORD GetCurrentProcessId();

// INVALID_HANDLE_VALUE unless flags include TH32CS_SNAPPROCESS; processID is ignored.
HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processID);
// FALSE when the handle is no snapshot, dwSize is not 296 (ERROR_BAD_LENGTH) or there is
// no further process (ERROR_NO_MORE_FILES).
BOOL Process32First(HANDLE snapshot, PROCESSENTRY32* entry);
BOOL Process32Next(HANDLE snapshot, PROCESSENTRY32* entry);
// Closes a snapshot handle.
BOOL CloseHandle(HANDLE handle);

} // namespace plat
