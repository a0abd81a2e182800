#pragma once
// Runs tavrin-host on a script in a fresh folder with a registry of its own, and gives
// back its exit status and what it wrote.

#include "support/temp_dir.h"

#include <cstdint>
#include <gtest/gtest.h>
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

    // Writes the script as script.lua and runs it with the arguments, with --no-launch:
    // what it has the shell start is recorded only.
    RunResult RunScript(const std::string& script, const std::vector<std::string>& args = {});
    // Runs tavrin-host with the arguments as they are.
    RunResult Run(const std::vector<std::string>& args);

  private:
    testsupport::TempDir dir_;
};

// The text of a run for failure messages.
std::string Describe(const RunResult& result);

#ifdef TAVRIN_LIBRARY
// A runner whose registry has the control library registered, for scripts that begin with
// the fixture's prelude.
class LibraryHost : public ::testing::Test {
  protected:
    explicit LibraryHost(std::string prelude) : prelude_(std::move(prelude)) {}
    void SetUp() override {
        RunResult r = runner_.Run({"--register", TAVRIN_LIBRARY});
        ASSERT_EQ(r.status, 0) << Describe(r);
    }
    // Runs the script after the prelude and expects it to end without error.
    RunResult Run(const std::string& script) {
        RunResult r = runner_.RunScript(prelude_ + script);
        EXPECT_EQ(r.status, 0) << Describe(r);
        return r;
    }
    ScriptRunner runner_;

  private:
    std::string prelude_;
};
#endif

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
