#include "framework/server_loader.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "win32/registry.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <map>
#include <mutex>
#include <vector>

namespace plat {

namespace {

// A default value of a key below HKEY_CLASSES_ROOT, or nothing.
std::optional<std::string> ClassesRootText(const std::string& path) {
    HKEY key = 0;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<std::string> text;
    if (RegQueryValueExA(key, "", nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        std::vector<uint8_t> data(size + 1, 0);
        if (RegQueryValueExA(key, "", nullptr, &type, data.data(), &size) == ERROR_SUCCESS)
            text = std::string(reinterpret_cast<const char*>(data.data()));
    }
    RegCloseKey(key);
    return text;
}

struct LoadedServer {
    void* handle = nullptr;
    DllCanUnloadNowProc canUnloadNow = nullptr;
};

// Servers loaded by this process, by file; one table for all threads.
std::mutex serversMutex;
std::map<std::string, LoadedServer>& Servers() {
    static std::map<std::string, LoadedServer> servers;
    return servers;
}

// The library of that file, loaded on first use; null when it cannot be loaded.
void* LoadServer(const std::string& file) {
    std::lock_guard<std::mutex> lock(serversMutex);
    auto it = Servers().find(file);
    if (it != Servers().end()) return it->second.handle;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    LoadedServer server;
    server.handle = handle;
    server.canUnloadNow = reinterpret_cast<DllCanUnloadNowProc>(dlsym(handle, "DllCanUnloadNow"));
    Servers().emplace(file, server);
    return handle;
}

} // namespace

void* HandOutFactory(Ref<ServerClassFactory> factory) {
    ServerClassFactory* raw = factory.get();
    if (raw) raw->AddRef();
    return raw;
}

Ref<ServerClassFactory> TakeFactory(void* handedOut) {
    auto* raw = static_cast<ServerClassFactory*>(handedOut);
    Ref<ServerClassFactory> factory(raw); // one more reference ...
    if (raw) raw->Release();              // ... for the one that was handed out
    return factory;
}

std::optional<std::string> RegisteredServer(std::string_view progid) {
    if (progid.empty()) return std::nullopt;
    std::optional<std::string> clsid = ClassesRootText(std::string(progid) + "\\CLSID");
    if (!clsid || !Guid::Parse(*clsid)) return std::nullopt;
    std::string canonical = Guid::Parse(*clsid)->ToString();
    std::optional<std::string> file = ClassesRootText("CLSID\\" + canonical + "\\InprocServer32");
    if (!file || file->empty()) return std::nullopt;
    return file;
}

Ref<Object> CreateFromServer(std::string_view progid) {
    std::optional<std::string> clsidText = ClassesRootText(std::string(progid) + "\\CLSID");
    std::optional<std::string> file = RegisteredServer(progid);
    if (!clsidText || !file) return nullptr;
    Guid clsid = *Guid::Parse(*clsidText);
    void* handle = LoadServer(*file);
    if (!handle) Raise(err::CannotCreateObject);
    auto getClassObject = reinterpret_cast<DllGetClassObjectProc>(dlsym(handle, "DllGetClassObject"));
    if (!getClassObject) Raise(err::CannotCreateObject);
    void* handedOut = nullptr;
    Guid iid{};
    if (getClassObject(&clsid, &iid, &handedOut) != S_OK || !handedOut) Raise(err::CannotCreateObject);
    Ref<ServerClassFactory> factory = TakeFactory(handedOut);
    Ref<Object> object = factory->CreateInstance();
    if (!object) Raise(err::CannotCreateObject);
    return object;
}

void InstallServerLoader() {
    SetClassResolver([](std::string_view progid) { return CreateFromServer(progid); });
}

int32_t FreeUnusedLibraries() {
    std::lock_guard<std::mutex> lock(serversMutex);
    int32_t unloaded = 0;
    for (auto it = Servers().begin(); it != Servers().end();) {
        LoadedServer& server = it->second;
        if (server.canUnloadNow && server.canUnloadNow() == S_OK) {
            dlclose(server.handle);
            it = Servers().erase(it);
            ++unloaded;
        } else {
            ++it;
        }
    }
    return unloaded;
}

int32_t LoadedServerCount() {
    std::lock_guard<std::mutex> lock(serversMutex);
    return static_cast<int32_t>(Servers().size());
}

std::string ModulePath(const void* inside) {
    Dl_info info{};
    if (!inside || dladdr(inside, &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
    char resolved[PATH_MAX];
    const char* path = realpath(info.dli_fname, resolved);
    return path ? std::string(path) : std::string();
}

} // namespace plat
