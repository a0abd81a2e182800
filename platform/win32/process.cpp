// Process snapshots over /proc.

#include "win32/process.h"

#include "win32/handle_table.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace plat {
namespace {

using Snapshot = detail::Listing<PROCESSENTRY32>;

// Reads the process list once and then hands it out entry by entry. CreateToolhelp32Snapshot
// collects the process numbers in /proc, has ReadEntry fill a record for each and stores the
// records under a handle in this table. Process32First and Process32Next both go through Step,
// which reads from the stored list, so later changes in the system do not show. CloseHandle ends
// the use of the handle.
detail::HandleTable<Snapshot>& Snapshots() {
    static detail::HandleTable<Snapshot> table;
    return table;
}

// Cuts the name to 259 bytes at most, which leaves room for the closing NUL.
void CopyName(const std::string& name, PROCESSENTRY32& e) {
    size_t n = std::min(name.size(), sizeof e.szExeFile - 1);
    std::memcpy(e.szExeFile, name.data(), n);
    e.szExeFile[n] = '\0';
}

bool ReadEntry(DWORD pid, PROCESSENTRY32& e) {
    std::string base = "/proc/" + std::to_string(pid);
    std::ifstream statFile(base + "/stat");
    std::string stat;
    if (!std::getline(statFile, stat)) return false; // the process ended meanwhile
    // pid (comm) state ppid ... field 20 is the thread count; comm may hold blanks.
    size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return false;
    std::string comm = stat.substr(open + 1, close - open - 1);
    // Skips the parenthesis and the blank after it, so that fields[0] is the state: "7 (a b) S 1"
    // gives "S" and then "1", the parent.
    std::istringstream rest(stat.substr(close + 2));
    std::vector<std::string> fields;
    for (std::string f; rest >> f;) fields.push_back(f);
    e = PROCESSENTRY32{};
    e.dwSize = sizeof(PROCESSENTRY32);
    e.th32ProcessID = pid;
    e.cntUsage = 1;
    if (fields.size() > 1) e.th32ParentProcessID = DWORD(std::strtoul(fields[1].c_str(), nullptr, 10));
    // The list starts at field 3 of the line, so field 20 has index 17.
    if (fields.size() > 17) e.cntThreads = DWORD(std::strtoul(fields[17].c_str(), nullptr, 10));
    e.pcPriClassBase = 8;
    char exe[4096];
    ssize_t n = readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
    // readlink writes no NUL, so the string is built from the returned length; a failure leaves
    // the path empty and the name in parentheses is used.
    std::string path = n > 0 ? std::string(exe, size_t(n)) : std::string();
    CopyName(!path.empty() && path.size() < sizeof e.szExeFile ? path : comm, e);
    return true;
}

BOOL Step(HANDLE snapshot, PROCESSENTRY32* entry, bool first) {
    if (!entry || entry->dwSize != sizeof(PROCESSENTRY32)) {
        SetLastError(ERROR_BAD_LENGTH);
        return FALSE_;
    }
    return detail::NextEntry(Snapshots(), snapshot, entry, first);
}

} // namespace

DWORD GetCurrentProcessId() { return DWORD(getpid()); }

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD) {
    if (!(flags & TH32CS_SNAPPROCESS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    DIR* dir = opendir("/proc");
    if (!dir) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    std::vector<DWORD> pids;
    while (dirent* d = readdir(dir)) {
        char* end = nullptr;
        unsigned long pid = std::strtoul(d->d_name, &end, 10);
        // Accepts only names that are a number to the end; "self" or "." stops the conversion
        // early.
        if (end && *end == '\0' && pid > 0) pids.push_back(DWORD(pid));
    }
    closedir(dir);
    // readdir promises no order; sorting lists the processes by rising number.
    std::sort(pids.begin(), pids.end());
    Snapshot snap;
    for (DWORD pid : pids) {
        PROCESSENTRY32 e;
        // A process that ended after the folder was listed is left out.
        if (ReadEntry(pid, e)) snap.entries.push_back(e);
    }
    return Snapshots().Add(std::move(snap));
}

BOOL Process32First(HANDLE snapshot, PROCESSENTRY32* entry) { return Step(snapshot, entry, true); }

BOOL Process32Next(HANDLE snapshot, PROCESSENTRY32* entry) { return Step(snapshot, entry, false); }

BOOL CloseHandle(HANDLE handle) { return detail::CloseEntry(Snapshots(), handle); }

} // namespace plat
