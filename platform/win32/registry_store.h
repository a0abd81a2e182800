#pragma once
// Inside the windows layer only: the registry's keys in memory and their text file.

#include "win32/errors.h"
#include "win32/types.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat::detail {

struct RegValue {
    std::string name;
    DWORD type = 0;
    std::string data; // text values without their closing NUL
};

struct RegKey {
    std::string name;
    std::map<std::string, RegValue> values; // by folded name
    std::map<std::string, RegKey> subkeys;  // by folded name
};

// The three roots, in the order of their handle numbers (HKEY_CLASSES_ROOT,
// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE).
struct Hive {
    RegKey roots[3];
};

inline const char* const kRootNames[3] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                          "HKEY_LOCAL_MACHINE"};

// The text form of a hive and back. Parse returns false with the line number and problem.
std::string Serialize(const Hive& hive);
bool Parse(const std::string& text, Hive& hive, int& errorLine, std::string& problem);

// Reads the registry file (a missing file is an empty registry). ERROR_BADDB for a damaged
// file (reported on standard error once per version of the file), ERROR_CANTREAD when it
// cannot be read.
LSTATUS LoadHive(Hive& hive);
// Under the registry's file lock: reads the file, lets `change` alter the hive and, when it
// returns ERROR_SUCCESS and sets `changed`, replaces the file atomically.
LSTATUS ModifyHive(const std::function<LSTATUS(Hive&, bool& changed)>& change);

} // namespace plat::detail
