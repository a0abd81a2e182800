#include "server.h"

#include "framework/server_loader.h"

#include <dlfcn.h>
#include <stdexcept>

namespace host {

int32_t CallServerRegistration(const std::string& path, bool unregister) {
    using Export = plat::HRESULT (*)();
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // The library stays loaded: what it entered in this process (classes, hooks) points
    // into its code until the process ends.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load ") + path + ": " + dlerror());
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto call = reinterpret_cast<Export>(dlsym(library, name));
    if (!call) throw std::runtime_error(path + " has no export " + name);
    return call();
}

} // namespace host
