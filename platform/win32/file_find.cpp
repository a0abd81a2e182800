// File search over the folders of this system.

#include "win32/file_find.h"

#include "win32/handle_table.h"
#include "win32/path.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace plat {
namespace {

using Search = detail::Listing<WIN32_FIND_DATAA>;

// One process-wide table, built on first use. Each open search owns its complete list of results
// here until FindClose removes it, so files created or deleted after FindFirstFileA do not change
// what FindNextFileA reports.
detail::HandleTable<Search>& Searches() {
    static detail::HandleTable<Search> table;
    return table;
}

// Counts 100 ns units since 1601 and splits them into two 32-bit halves. For t = 0 (1 January
// 1970) v is 116444736000000000, giving high 0x019DB1DE and low 0xD53E8000.
FILETIME ToFileTime(const struct timespec& t) {
    // Seconds between 1601-01-01 and 1970-01-01.
    constexpr uint64_t kEpochDelta = 11644473600ull;
    uint64_t v = (uint64_t(t.tv_sec) + kEpochDelta) * 10000000ull + uint64_t(t.tv_nsec) / 100;
    return FILETIME{DWORD(v & 0xFFFFFFFFu), DWORD(v >> 32)};
}

bool Describe(const std::string& path, const std::string& name, WIN32_FIND_DATAA& out) {
    struct stat st;
    // A name must fit with its terminating zero, so 259 bytes is the longest one reported. stat
    // follows symbolic links: a link is described by its target, and one whose target is gone is
    // left out.
    if (stat(path.c_str(), &st) != 0 || name.size() >= sizeof out.cFileName) return false;
    out = WIN32_FIND_DATAA{};
    DWORD attrs = 0;
    if (S_ISDIR(st.st_mode)) attrs |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR)) attrs |= FILE_ATTRIBUTE_READONLY;
    if (!name.empty() && name[0] == '.') attrs |= FILE_ATTRIBUTE_HIDDEN;
    // FILE_ATTRIBUTE_NORMAL stands alone: it is set only when no other attribute applies.
    out.dwFileAttributes = attrs ? attrs : FILE_ATTRIBUTE_NORMAL;
    out.ftCreationTime = ToFileTime(st.st_ctim);
    out.ftLastAccessTime = ToFileTime(st.st_atim);
    out.ftLastWriteTime = ToFileTime(st.st_mtim);
    // Folders report size 0. A file of 5 GiB (0x140000000 bytes) gives high 1 and low 0x40000000.
    uint64_t size = S_ISDIR(st.st_mode) ? 0 : uint64_t(st.st_size);
    out.nFileSizeHigh = DWORD(size >> 32);
    out.nFileSizeLow = DWORD(size & 0xFFFFFFFFu);
    std::memcpy(out.cFileName, name.c_str(), name.size() + 1);
    return true;
}

bool HasWildCards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

} // namespace

bool MatchesPattern(const char* pattern, const char* name) {
    if (std::strcmp(pattern, "*.*") == 0) return true;
    // Iterative match with backtracking to the last star.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && *pattern == *name)) {
            ++pattern;
            ++name;
        } else if (star) {
            // Lets the last star swallow one more character and retries behind it. With "a*bc" and
            // "abbc", the star first takes nothing and "c" fails on the second "b"; it then takes
            // the first "b" and the rest matches.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string native = NativePath(pattern);
    if (native.empty() || native.back() == '/') {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    size_t slash = native.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    std::string last = slash == std::string::npos ? native : native.substr(slash + 1);
    std::string folderPrefix = slash == std::string::npos ? "" : native.substr(0, slash + 1);
    Search search;
    if (HasWildCards(folder)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (!HasWildCards(last)) {
        WIN32_FIND_DATAA d;
        if (last != "." && last != ".." && Describe(native, last, d)) search.entries.push_back(d);
    } else if (DIR* dir = opendir(folder.c_str())) {
        std::vector<std::string> names;
        while (dirent* e = readdir(dir)) {
            std::string name = e->d_name;
            if (name != "." && name != ".." && MatchesPattern(last.c_str(), name.c_str())) names.push_back(name);
        }
        closedir(dir);
        // readdir gives names in no defined order; sorting by bytes makes the results repeatable.
        std::sort(names.begin(), names.end());
        for (const auto& name : names) {
            WIN32_FIND_DATAA d;
            if (Describe(folderPrefix + name, name, d)) search.entries.push_back(d);
        }
    } else {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (search.entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search.entries[0];
    // Entry 0 has just been handed out, so the first FindNextFileA continues with entry 1.
    search.next = 1;
    return Searches().Add(std::move(search));
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data) {
    return detail::NextEntry(Searches(), handle, data, false);
}

BOOL FindClose(HANDLE handle) { return detail::CloseEntry(Searches(), handle); }

} // namespace plat
