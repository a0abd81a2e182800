#pragma once
// A side menu sited on a host form, in a fresh world per test: its own registry file, no
// message boxes recorded, reports enabled.

#include "automation/font.h"
#include "framework/form.h"
#include "framework/msgbox.h"
#include "runtime/basError.h"
#include "sidemenu/xpSideMenu.h"
#include "support/message_log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tavrin::test {

using plat::Ref;

class SideMenuTest : public testsupport::WindowsTest {
protected:
    void SetUp() override {
        testsupport::WindowsTest::SetUp();
        setenv("TAVRIN_REGISTRY", (dir / "registry.txt").c_str(), 1);
        plat::ClearMsgBoxRecords();
        SilentError = 0;
    }
    void TearDown() override {
        if (form) form->Unload();
        form.reset();
        SilentError = 0;
        testsupport::WindowsTest::TearDown();
    }

    // A loaded, shown host form 400 x 400 pixels with a font of its own.
    plat::Form& Host() {
        if (!form) {
            form = plat::MakeRef<plat::Form>();
            form->Move(0, 0, 400 * 15, 400 * 15);
            form->SetFont(plat::MakeRef<plat::StdFont>("Arial", 12.0));
            form->Show();
        }
        return *form;
    }
    // A new side menu on the host form (its stored bag when given).
    Ref<xpSideMenu> AddMenu(plat::PropertyBag* stored = nullptr, const std::string& name = "Menu") {
        auto menu = plat::MakeRef<xpSideMenu>();
        site = Host().AddControl(menu, name, stored);
        return menu;
    }
    // The texts of the error reports shown so far.
    static std::vector<std::string> Reports() {
        std::vector<std::string> texts;
        for (const plat::MsgBoxRecord& r : plat::MsgBoxRecords())
            if (r.title == "Error") texts.push_back(r.text);
        return texts;
    }

    testsupport::TempDir dir;
    Ref<plat::Form> form;
    Ref<plat::ControlSite> site;
};

} // namespace tavrin::test
