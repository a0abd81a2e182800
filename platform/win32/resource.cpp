/*
 * Keeps blocks of bytes in one process-wide map and hands out copies of them. Adding, removing and
 * loading build their key through KeyOf, which upper-cases the type name, and each holds
 * resourceMutex while it touches the map.
 */
#include "win32/resource.h"

#include "automation/error.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace plat {
namespace {

using Key = std::tuple<HINSTANCE, std::string, int32_t>;

std::mutex resourceMutex;
// The function-local static is built on first use, so the map is ready even for a call made during
// another file's static initialisation.
std::map<Key, std::vector<uint8_t>>& Resources() {
    static std::map<Key, std::vector<uint8_t>> resources;
    return resources;
}

Key KeyOf(HINSTANCE module, std::string_view type, int32_t id) {
    std::string folded(type);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return {module, std::move(folded), id};
}

} // namespace

void AddResource(HINSTANCE module, std::string_view type, int32_t id, std::vector<uint8_t> bytes) {
    std::lock_guard lock(resourceMutex);
    Resources()[KeyOf(module, type, id)] = std::move(bytes);
}

bool RemoveResource(HINSTANCE module, std::string_view type, int32_t id) {
    std::lock_guard lock(resourceMutex);
    return Resources().erase(KeyOf(module, type, id)) > 0;
}

std::vector<uint8_t> LoadResData(HINSTANCE module, int32_t id, std::string_view type) {
    {
        std::lock_guard lock(resourceMutex);
        auto it = Resources().find(KeyOf(module, type, id));
        // The copy is made while the lock is still held, so a later removal cannot affect the
        // caller's bytes.
        if (it != Resources().end()) return it->second;
    }
    Raise(err::ResourceNotFound, "Resource with identifier '" + std::to_string(id) + "' not found");
}

} // namespace plat
