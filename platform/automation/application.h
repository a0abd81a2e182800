#pragma once
// The application object of a library: its name, its folder on disk, its version numbers,
// its instance handle and a title, readable late-bound by name (EXEName, Path, Major,
// Minor, Revision, hInstance, Title), as an error handler reads them.

#include "automation/dispatch.h"
#include "automation/handles.h"

#include <cstdint>
#include <string>

namespace plat {

class Application : public Dispatchable<Application> {
  public:
    // `inside` is an address inside the library (a function or variable of its own); the
    // folder of the file that holds it becomes the application's folder.
    Application(std::string name, const void* inside, int16_t major, int16_t minor,
                int16_t revision, HINSTANCE instance);

    const std::string& Name() const { return name_; }
    const std::string& Folder() const { return folder_; } // no final "/"; empty when unknown
    int16_t Major() const { return major_; }
    int16_t Minor() const { return minor_; }
    int16_t Revision() const { return revision_; }
    HINSTANCE Instance() const { return instance_; }
    const std::string& Title() const { return title_; } // the name until set
    void SetTitle(std::string title) { title_ = std::move(title); }

    static const DispatchTable<Application>& Table();

  private:
    std::string name_;
    std::string folder_;
    int16_t major_;
    int16_t minor_;
    int16_t revision_;
    HINSTANCE instance_;
    std::string title_;
};

// The absolute folder of the executable or shared library that contains the address,
// without a final "/"; empty when it cannot be found.
std::string ModuleFolder(const void* inside);

} // namespace plat
