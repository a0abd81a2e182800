/*
 * Describes a loaded library to late-bound callers, including the folder it was loaded from. The
 * constructor works the folder out once through ModuleFolder, and Table then publishes the stored
 * values by name, with Title the one that can be written.
 */
#include "automation/application.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <string_view>

namespace plat {

std::string ModuleFolder(const void* inside) {
    Dl_info info{};
    // dladdr returns 0 when no loaded module contains the address. That, a null address and a
    // missing or empty file name all give an empty folder.
    if (!inside || dladdr(inside, &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
    char resolved[PATH_MAX];
    // realpath makes the name absolute and resolves symbolic links, so the folder is that of the
    // real file and not of a link to it. It returns null on failure, which leads to the fallback
    // below.
    const char* path = realpath(info.dli_fname, resolved);
    // The main program is listed under the name it was started with, which may be relative
    // to a folder the process has since left.
    if (!path && std::string_view(info.dli_fname) == program_invocation_name)
        path = realpath("/proc/self/exe", resolved);
    if (!path) return {};
    std::string file = path;
    size_t slash = file.rfind('/');
    if (slash == std::string::npos) return {};
    // "/opt/app/lib.so" gives "/opt/app". A file directly under the root has its slash at 0, where
    // cutting would leave an empty text that reads as "unknown", so "/" is returned.
    return slash == 0 ? "/" : file.substr(0, slash);
}

// Members are initialised in the order of their declaration, not of this list. title_ can copy
// name_ because name_ is declared first; moving it below title_ would break that.
Application::Application(std::string name, const void* inside, int16_t major, int16_t minor,
                         int16_t revision, HINSTANCE instance)
    : name_(std::move(name)), folder_(ModuleFolder(inside)), major_(major), minor_(minor),
      revision_(revision), instance_(instance), title_(name_) {}

const DispatchTable<Application>& Application::Table() {
    // Declared before the table because the table is bound from it, and static so that it lasts as
    // long as the table does.
    static const InterfaceInfo info =
        InterfaceInfo("_App", Guid::Of("E6922FAB-A3EE-42D0-BAB4-75EDAEFD1F82"),
                      iface::Dual | iface::Hidden)
            .Get("EXEName", 0x60030000, vt::String())
            .Get("Path", 0x60030001, vt::String())
            .Get("Major", 0x60030002, vt::Integer())
            .Get("Minor", 0x60030003, vt::Integer())
            .Get("Revision", 0x60030004, vt::Integer())
            .Get("hInstance", 0x60030005, vt::Long())
            .Property("Title", 0x60030006, vt::String());
    static const DispatchTable<Application> table = Bind<Application>(info)
                                                        .Get("EXEName", &Application::Name)
                                                        .Get("Path", &Application::Folder)
                                                        .Get("Major", &Application::Major)
                                                        .Get("Minor", &Application::Minor)
                                                        .Get("Revision", &Application::Revision)
                                                        .Get("hInstance", &Application::Instance)
                                                        .Get("Title", &Application::Title)
                                                        .Put("Title", &Application::SetTitle);
    return table;
}

} // namespace plat
