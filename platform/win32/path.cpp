// Mapping of the library's paths to this system's.

#include "win32/path.h"

#include "win32/errors.h"

#include <cstring>
#include <unistd.h>
#include <vector>

namespace plat {

// Rewrites paths as text alone, without looking at the disk. GetFullPathNameA builds on
// NativePath: it puts the current folder before a relative result, then resolves the components
// one by one, so the path need not exist and symbolic links are not followed.
std::string NativePath(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.remove_prefix(2);
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

DWORD GetFullPathNameA(const char* name, DWORD bufferLength, char* buffer, char** filePart) {
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string native = NativePath(name);
    std::string full;
    if (native.empty() || native[0] != '/') {
        std::vector<char> cwd(4096);
        if (!getcwd(cwd.data(), cwd.size())) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return 0;
        }
        full = std::string(cwd.data()) + "/" + native;
    } else {
        full = native;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        std::string part = full.substr(start, end - start);
        if (part == "..") {
            // At the root ".." has nothing to remove and is ignored: "/../a" becomes "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto& p : parts) result += "/" + p;
    // No components left means the root itself; otherwise a closing separator in the input is
    // kept, so "/a/./b/" gives "/a/b/".
    if (result.empty() || (!native.empty() && native.back() == '/')) result += "/";
    // "/a/b" needs 5 bytes: a buffer of 4 returns 5 and stays untouched, a buffer of 5 returns 4.
    if (result.size() + 1 > bufferLength || !buffer) return DWORD(result.size() + 1);
    std::memcpy(buffer, result.c_str(), result.size() + 1);
    if (filePart) {
        size_t slash = result.find_last_of('/');
        *filePart = slash + 1 < result.size() ? buffer + slash + 1 : nullptr;
    }
    return DWORD(result.size());
}

} // namespace plat
