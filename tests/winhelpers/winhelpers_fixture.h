#pragma once
// A fresh world for the window helpers' tests: a virtual clock, a registry file of its own
// (so that reports go nowhere but the recorded message boxes), no boxes recorded, reports
// enabled, and a shown host form.

#include "framework/form.h"
#include "framework/msg_box.h"
#include "runtime/basError.h"
#include "support/message_log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace whtest {

using namespace plat;

class WindowHelpersTest : public testsupport::WindowsTest {
  protected:
    void SetUp() override {
        testsupport::WindowsTest::SetUp();
        setenv("TAVRIN_REGISTRY", (dir / "registry.txt").c_str(), 1);
        ClearMsgBoxRecords();
        tavrin::SilentError = 0;
        form = MakeRef<Form>();
        form->Move(0, 0, 400 * 15, 300 * 15);
        form->Show();
    }
    void TearDown() override {
        form->Unload();
        form.reset();
        tavrin::SilentError = 0;
        testsupport::WindowsTest::TearDown();
    }

    // The texts of the error reports shown since SetUp.
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const MsgBoxRecord& r : MsgBoxRecords())
            if (r.title == "Error") out.push_back(r.text);
        return out;
    }

    testsupport::TempDir dir;
    Ref<Form> form;
};

} // namespace whtest
