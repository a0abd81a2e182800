#pragma once
// The registry: keys and values kept in one text file, shared by every process of the user.
//
// The file is the environment variable TAVRIN_REGISTRY when set, else
// $XDG_CONFIG_HOME/tavrin/registry.txt (~/.config/tavrin/registry.txt without it). Each call
// reads the file anew; each change re-reads it under an exclusive file lock, applies the
// change and replaces the file atomically (a temporary file, then rename), so no write of
// another process is lost and no reader sees half a file. A damaged file is reported on
// standard error with its name and line, every call then fails with ERROR_BADDB, and the
// file is never overwritten.
//
// Key paths use "\"; key and value names are compared without regard to case and keep the
// case they were created with. An empty or missing value name is the key's default value.

#include "win32/errors.h"
#include "win32/types.h"

#include <cstdint>
#include <string>

namespace plat {

using REGSAM = DWORD;

inline const HKEY HKEY_CLASSES_ROOT = static_cast<HKEY>(0x80000000u);
inline const HKEY HKEY_CURRENT_USER = static_cast<HKEY>(0x80000001u);
inline const HKEY HKEY_LOCAL_MACHINE = static_cast<HKEY>(0x80000002u);

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// The registry file in use now.
std::string RegistryFilePath();

// Opens an existing key below an open key or a root. ERROR_FILE_NOT_FOUND when it does not
// exist (*result is then 0). The handle allows what `access` asks for: querying values
// needs KEY_QUERY_VALUE, setting and deleting them KEY_SET_VALUE, creating sub keys
// KEY_CREATE_SUB_KEY (else ERROR_ACCESS_DENIED).
LSTATUS RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
// Opens a key, creating it and the keys on its path when missing.
LSTATUS RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, const char* keyClass,
                        DWORD options, REGSAM access, const void* security, HKEY* result,
                        DWORD* disposition);
// Reads a value. With data: ERROR_MORE_DATA when the value is larger than *dataSize (the
// buffer is left alone); else the value is copied. *dataSize becomes the value's size
// either way; text values count their closing NUL. Without data, only type and size are
// given.
LSTATUS RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type,
                         uint8_t* data, DWORD* dataSize);
// Writes a value. REG_SZ and REG_EXPAND_SZ take text (closing NULs are dropped), REG_DWORD
// exactly 4 bytes (little-endian), other types any bytes.
LSTATUS RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type,
                       const uint8_t* data, DWORD dataSize);
LSTATUS RegDeleteValueA(HKEY key, const char* valueName);
// Deletes a key that has no sub keys (ERROR_ACCESS_DENIED when it has some).
LSTATUS RegDeleteKeyA(HKEY key, const char* subKey);
LSTATUS RegCloseKey(HKEY key);

} // namespace plat
