// tavrin-host: runs Lua scripts that create automation controls by ProgID and drive them
// through late binding, and registers in-process servers.
//
//   tavrin-host [--no-launch] [--display] SCRIPT.lua [ARGS...]
//     --no-launch: what the script has the shell start or open is recorded only
//     --display: the script's windows are real windows on the display, and the message
//                loop runs until the last form is closed
//   tavrin-host --register LIB | --unregister LIB

#include "display.h"
#include "script.h"
#include "server.h"

#include "win32/shell.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: tavrin-host [--no-launch] [--display] SCRIPT.lua [ARGS...]\n"
                               "       tavrin-host --register LIB\n"
                               "       tavrin-host --unregister LIB\n";

// Returns the process exit code. It catches exceptions itself because main calls it outside its
// own try block.
int Registration(const char* library, bool unregister) {
    try {
        int32_t result = host::CallServerRegistration(library, unregister);
        // Any result but 0 counts as failure. It is printed as unsigned hex, the usual form of
        // such codes: -2147467259 shows as 0x80004005.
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
    bool display = false;
    for (; script < argc; ++script) {
        if (!std::strcmp(argv[script], "--no-launch"))
            plat::SetShellStartsPrograms(false);
        else if (!std::strcmp(argv[script], "--display"))
            display = true;
        else
            break;
    }
    if (script >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (argv[script][0] == '-') {
        std::fprintf(stderr, "tavrin-host: unknown option %s\n%s", argv[script], kUsage);
        return 2;
    }
    std::string why;
    if (display && !host::OpenDisplay(why)) {
        std::fprintf(stderr, "tavrin-host: %s\n", why.c_str());
        return 2;
    }
    int status = 1;
    try {
        status =
            host::RunScript(argv[script], std::vector<std::string>(argv + script + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-host: %s\n", e.what());
    }
    host::CloseDisplay();
    return status;
}
