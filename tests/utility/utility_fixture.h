#pragma once
// A fresh world for the utility tests: virtual clock and no windows left (WindowsTest), a
// registry file and a folder of the test's own, no message boxes recorded, reports on.

#include "framework/msg_box.h"
#include "runtime/basError.h"
#include "support/message_log.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace utiltest {

class UtilityTest : public testsupport::WindowsTest {
  protected:
    void SetUp() override {
        testsupport::WindowsTest::SetUp();
        setenv("TAVRIN_REGISTRY", (dir / "registry.txt").c_str(), 1);
        plat::ClearMsgBoxRecords();
        tavrin::SilentError = 0;
    }
    void TearDown() override {
        tavrin::SilentError = 0;
        unsetenv("TAVRIN_REGISTRY");
        testsupport::WindowsTest::TearDown();
    }
    // The error reports shown since SetUp (message boxes titled "Error").
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& box : plat::MsgBoxRecords())
            if (box.title == "Error") out.push_back(box.text);
        return out;
    }
    // The "Line/Procedure: 30/Max" line of a report.
    static std::string Where(const std::string& report) {
        size_t at = report.find("Line/Procedure: ");
        return at == std::string::npos ? ""
                                       : report.substr(at + 16, report.find('\r', at) - at - 16);
    }
    testsupport::TempDir dir;
};

} // namespace utiltest
