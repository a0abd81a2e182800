#pragma once
// Runs tavrin-host on a script in a fresh folder with a registry of its own, and gives
// back its exit status and what it wrote.

#include "support/temp_dir.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace hosttest {

struct RunResult {
    int status = -1; // exit status; -1 when the process did not exit normally
    std::string out;
    std::string err;
};

class ScriptRunner {
  public:
    // The registry file every run uses.
    std::string Registry() const { return dir_ / "registry.txt"; }
    const testsupport::TempDir& Dir() const { return dir_; }

    // Writes the script as script.lua and runs it with the arguments.
    RunResult RunScript(const std::string& script, const std::vector<std::string>& args = {});
    // Runs tavrin-host with the arguments as they are.
    RunResult Run(const std::vector<std::string>& args);

  private:
    testsupport::TempDir dir_;
};

// The text of a run for failure messages.
std::string Describe(const RunResult& result);

// A pixel a screenshot must show.
struct PixelProbe {
    int32_t x, y;
    uint32_t color; // 0x00BBGGRR
    const char* what;
};
// Loads the PNG and expects every probe's colour at its place.
void ExpectPixels(const std::string& png, int32_t width, int32_t height,
                  std::initializer_list<PixelProbe> probes);

} // namespace hosttest
