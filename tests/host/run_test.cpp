// Running scripts and the command line of tavrin-host.

#include "script_runner.h"

#include <gtest/gtest.h>

using hosttest::Describe;
using hosttest::ScriptRunner;

// A failing assert is a Lua error, which ends the host with status 1 and a message on stderr, so
// the expectations below cover the script's asserts too. "two words" must arrive as one argument:
// select("#", ...) gives 2, not 3.
TEST(HostRun, ScriptThatEndsExitsWithZeroAndSeesItsArguments) {
    ScriptRunner runner;
    auto r = runner.RunScript(R"lua(
        local a, b = ...
        assert(a == "one" and b == "two words")
        assert(arg[1] == "one" and arg[2] == "two words" and arg[0]:match("script.lua$"))
        print("ran " .. select("#", ...))
    )lua",
                              {"one", "two words"});
    EXPECT_EQ(r.status, 0) << Describe(r);
    EXPECT_EQ(r.out, "ran 2\n");
    EXPECT_EQ(r.err, "");
}

TEST(HostRun, ErrorsExitWithOneAndATraceback) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"local function inner() error('boom') end\ninner()", "boom"},
        {"local x = = 1", "unexpected symbol"},
        {"host.NewFont{Size = 'big'}", "option 'Size' must be a number"},
        {"host.CreateObject('No.SuchClass')", "Run-time error 429"},
    };
    // The second script already fails to compile while the others fail as they run; both kinds
    // must give status 1.
    for (const Case& c : cases) {
        ScriptRunner runner;
        auto r = runner.RunScript(c.script);
        EXPECT_EQ(r.status, 1) << c.script << "\n" << Describe(r);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << Describe(r);
    }
    // inner is a local function called from the main chunk, so the traceback has to list it as a
    // local by its name.
    ScriptRunner runner;
    auto r = runner.RunScript("local function inner() error('boom') end\ninner()");
    EXPECT_NE(r.err.find("stack traceback:"), std::string::npos) << Describe(r);
    EXPECT_NE(r.err.find("in local 'inner'"), std::string::npos) << Describe(r);
}

TEST(HostRun, MissingScriptIsAnError) {
    ScriptRunner runner;
    // Run takes the path as it is, whereas RunScript would first create the file.
    auto r = runner.Run({runner.Dir() / "absent.lua"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("absent.lua"), std::string::npos) << Describe(r);
}

TEST(HostRun, CommandLineMistakesShowTheUsage) {
    // The first element spells out its type because the list's element type cannot be deduced from
    // nested braces. Status 2 marks a wrong command line; a script or library that fails gives 1.
    for (std::vector<std::string> args : {std::vector<std::string>{},
                                          {"--register"},
                                          {"--unregister", "a", "b"},
                                          {"--frobnicate"},
                                          {"--no-launch"},
                                          {"--no-launch", "--register", "x.so"},
                                          {"--display"},
                                          {"--display", "--no-launch"}}) {
        ScriptRunner runner;
        auto r = runner.Run(args);
        EXPECT_EQ(r.status, 2) << Describe(r);
        EXPECT_NE(r.err.find("usage: tavrin-host [--no-launch] [--display] SCRIPT.lua"),
                  std::string::npos)
            << Describe(r);
    }
}

TEST(HostRun, RegistrationReportsLibrariesItCannotUse) {
    ScriptRunner runner;
    auto missing = runner.Run({"--register", runner.Dir() / "libabsent.so"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot load"), std::string::npos) << Describe(missing);

    // A bare name is a file of the current folder, not one of the system's libraries.
    auto bare = runner.Run({"--register", "libc.so.6"});
    // Given the bare name, the dynamic loader would find libc.so.6 on its search path. The
    // runner's folder has no such file, so the load must fail.
    EXPECT_EQ(bare.status, 1);
    EXPECT_NE(bare.err.find("cannot load"), std::string::npos) << Describe(bare);

    // This library does load, so the run gets further than the two above and fails on the entry
    // point.
    auto noExport = runner.Run({"--unregister", TAVRIN_PLATFORM_LIBRARY});
    EXPECT_EQ(noExport.status, 1);
    EXPECT_NE(noExport.err.find("has no export DllUnregisterServer"), std::string::npos)
        << Describe(noExport);
}
