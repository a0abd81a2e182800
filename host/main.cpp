// tavrin-host: runs Lua scripts that create automation controls by ProgID and drive them
// through late binding, and registers in-process servers.
//
//   tavrin-host [--no-launch] SCRIPT.lua [ARGS...]
//     --no-launch: what the script has the shell start or open is recorded only
//   tavrin-host --register LIB | --unregister LIB

#include "script.h"
#include "server.h"

#include "win32/shell.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: tavrin-host [--no-launch] SCRIPT.lua [ARGS...]\n"
                               "       tavrin-host --register LIB\n"
                               "       tavrin-host --unregister LIB\n";

int Registration(const char* library, bool unregister) {
    try {
        int32_t result = host::CallServerRegistration(library, unregister);
        if (result != 0) {
            std::fprintf(stderr, "tavrin-host: %s failed with 0x%08X\n",
                         unregister ? "DllUnregisterServer" : "DllRegisterServer",
                         unsigned(result));
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-host: %s\n", e.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    bool reg = !std::strcmp(argv[1], "--register");
    bool unreg = !std::strcmp(argv[1], "--unregister");
    if (reg || unreg) {
        if (argc != 3) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return Registration(argv[2], unreg);
    }
    int script = 1;
    if (!std::strcmp(argv[1], "--no-launch")) {
        plat::SetShellStartsPrograms(false);
        script = 2;
    }
    if (script >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (argv[script][0] == '-') {
        std::fprintf(stderr, "tavrin-host: unknown option %s\n%s", argv[script], kUsage);
        return 2;
    }
    try {
        return host::RunScript(argv[script],
                               std::vector<std::string>(argv + script + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-host: %s\n", e.what());
        return 1;
    }
}
