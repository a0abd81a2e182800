// The demo runs against a freshly registered library and leaves screenshots of correct
// menus, so that it keeps working as the control grows.

#include "script_runner.h"

#include <gtest/gtest.h>

#ifdef TAVRIN_LIBRARY

using hosttest::Describe;
using hosttest::RunResult;
using hosttest::ScriptRunner;

TEST(HostDemo, RunsAndWritesItsScreenshots) {
    ScriptRunner runner;
    RunResult r = runner.Run({"--register", TAVRIN_LIBRARY});
    ASSERT_EQ(r.status, 0) << Describe(r);
    r = runner.Run({TAVRIN_DEMO_SCRIPT, runner.Dir().path()});
    ASSERT_EQ(r.status, 0) << Describe(r);
    EXPECT_EQ(r.err, "") << "the demo shows no error reports";
    for (const char* name :
         {"menus.png", "menu-blue.png", "menu-silver.png", "menu-olive.png", "loaded-olive.png",
          "interaction.png", "scrollbar.png", "scrolled.png"})
        EXPECT_NE(r.out.find(runner.Dir() / name), std::string::npos) << name << "\n" << r.out;
    EXPECT_NE(r.out.find("GroupCollapse(2,\"files\",false)"), std::string::npos) << r.out;

    // The three menus side by side, each in its scheme's background, with the hosted
    // child control's white area in its "Preview" group.
    hosttest::ExpectPixels(runner.Dir() / "menus.png", 814, 580,
                           {{15, 550, 0xE39976, "blue background"},
                            {283, 550, 0xD3C7C3, "silver background"},
                            {551, 550, 0x9FCFBE, "olive background"},
                            {130, 375, 0xFFFFFF, "hosted control"}});
}

#endif
