#include "automation/error.h"
#include "support/temp_dir.h"
#include "win32/shell.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace plat;
using namespace testsupport;

namespace plat {
std::ostream& operator<<(std::ostream& os, const ShellLaunch& l) {
    return os << "{" << l.file << " | " << l.parameters << " | " << l.directory << " | " << l.show
              << "}";
}
} // namespace plat

namespace {

std::vector<std::string> SplitNul(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\0') {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Started programs are this test program itself (see arg_dump.cpp), writing what they got.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        char path[4096];
        ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        ASSERT_GT(n, 0);
        helper = std::string(path, size_t(n));
        setenv("TAVRIN_TEST_ARGDUMP", dump().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TAVRIN_TEST_ARGDUMP");
        SetDocumentOpener("");
        SetShellStartsPrograms(true);
        ClearShellLaunches();
    }
    std::string dump() const { return dir / "args.bin"; }
    // The arguments the helper received, once it wrote them (waits a few seconds at most).
    std::vector<std::string> Received() {
        struct stat st;
        for (int i = 0; i < 1000 && stat(dump().c_str(), &st) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return SplitNul(ReadFileBytes(dump()));
    }
    std::string helper;
    TempDir dir;
};

TEST_F(ShellTest, ArgumentWithSpacesAndQuotesArrivesAsOneArgument) {
    int32_t pid = Shell("\"" + helper + "\" \"a b \\\"c\\\" ; rm -rf x\" plain \"\" 'single'", 1);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(WaitForProgram(pid, 10000));
    EXPECT_EQ(Received(), (std::vector<std::string>{"a b \"c\" ; rm -rf x", "plain", "", "'single'"}));
}

TEST_F(ShellTest, CommandLinesSplitAsThePlatformsProgramsSplitThem) {
    using V = std::vector<std::string>;
    struct Case {
        const char* line;
        V args;
    } cases[] = {
        {"notepad.exe C:\\Tavrin-Komponentenlizenz", {"notepad.exe", "C:\\Tavrin-Komponentenlizenz"}},
        {"  a\t b  ", {"a", "b"}},
        {"\"with space\" x", {"with space", "x"}},
        {"a\\\\\"b c\"", {"a\\b c"}},     // 2n backslashes and a quote
        {"a\\\"b", {"a\"b"}},             // 2n+1 backslashes: a literal quote
        {"a\\b\\\\c", {"a\\b\\\\c"}},     // backslashes elsewhere stand
        {"\"a\"\"b\"", {"a\"b"}},         // doubled quote inside quotes
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST_F(ShellTest, QuotedArgumentsSplitBackUnchanged) {
    for (const char* arg : {"plain", "", "with space", "tab\there", "a\"b", "\"", "trail\\",
                            "two words\\", "a\\\"b c", "a\\b\\\\c", "\\\\\"", "'single' x"}) {
        const std::string line = "notepad.exe " + QuoteCommandLineArgument(arg);
        EXPECT_EQ(SplitCommandLine(line), (std::vector<std::string>{"notepad.exe", arg})) << line;
    }
    EXPECT_EQ(QuoteCommandLineArgument("/tmp/x/Tavrin-Komponentenlizenz"), "/tmp/x/Tavrin-Komponentenlizenz");
    EXPECT_EQ(QuoteCommandLineArgument("a b"), "\"a b\"");
}

TEST_F(ShellTest, MissingProgramsFailWithoutACrash) {
    auto errorOf = [](const std::string& line) {
        try {
            Shell(line);
        } catch (const VbError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf(dir / "no-such-program"), err::FileNotFound);
    EXPECT_EQ(errorOf("tavrin-no-such-program-anywhere --x"), err::FileNotFound);
    EXPECT_EQ(errorOf("   "), err::InvalidCall);
    EXPECT_EQ(ShellExecuteA(0, "Open", (dir / "TavrinHelp.exe").c_str(), "/TavrinSideMenu", nullptr, 3), 2);
    EXPECT_EQ(ShellExecuteA(0, "Open", helper.c_str(), "", (dir / "no-folder").c_str(), 1), 3);
    EXPECT_EQ(ShellExecuteA(0, "print", helper.c_str(), "", nullptr, 1), 31);
    EXPECT_EQ(ShellExecuteA(0, "open", nullptr, "", nullptr, 1), 2);
}

TEST_F(ShellTest, ShellExecuteStartsAProgramWithItsParametersInItsFolder) {
    EXPECT_GT(ShellExecuteA(0, "Open", helper.c_str(), "/TavrinSideMenu \"two words\"", dir.path().c_str(), 3), 32);
    EXPECT_EQ(Received(), (std::vector<std::string>{"/TavrinSideMenu", "two words"}));
}

TEST_F(ShellTest, DocumentsAndAddressesGoToTheOpenerAsOneArgument) {
    SetDocumentOpener(helper);
    std::string document = dir / "Lizenz; echo pwned $(id).txt";
    WriteFileBytes(document, "text");
    EXPECT_GT(ShellExecuteA(0, "Open", document.c_str(), "", nullptr, 1), 32);
    EXPECT_EQ(Received(), (std::vector<std::string>{document}));
    unlink(dump().c_str());
    std::string address = "https://example.org/a?b=1&c=2;d|e";
    EXPECT_GT(ShellExecuteA(0, nullptr, address.c_str(), "", dir.path().c_str(), 1), 32);
    EXPECT_EQ(Received(), (std::vector<std::string>{address}));
}

TEST_F(ShellTest, EveryOpenAndStartIsRecordedAsPassedAndOnlyRecordedWhenStartsAreOff) {
    ClearShellLaunches();
    const std::string folder = dir.path();
    const std::string missing = dir / "TavrinHelp.exe";
    // Started, and failing, calls alike; an operation other than "open" opens nothing.
    EXPECT_GT(ShellExecuteA(0, "Open", helper.c_str(), "/a \"b c\"", folder.c_str(), 3), 32);
    EXPECT_EQ(Received(), (std::vector<std::string>{"/a", "b c"}));
    EXPECT_EQ(ShellExecuteA(0, "Open", missing.c_str(), "/TavrinSideMenu", nullptr, 3), 2);
    EXPECT_EQ(ShellExecuteA(0, "print", helper.c_str(), "", nullptr, 1), 31);
    EXPECT_EQ(ShellLaunches(), (std::vector<ShellLaunch>{{helper, "/a \"b c\"", folder, 3},
                                                         {missing, "/TavrinSideMenu", "", 3}}));
    ClearShellLaunches();
    EXPECT_TRUE(ShellLaunches().empty());

    unlink(dump().c_str());
    SetShellStartsPrograms(false);
    const std::string line = "\"" + helper + "\" x";
    EXPECT_EQ(ShellExecuteA(0, "Open", helper.c_str(), "y", folder.c_str(), 1), 42);
    EXPECT_EQ(ShellExecuteA(0, nullptr, missing.c_str(), nullptr, nullptr, 3), 42);
    EXPECT_EQ(Shell(line, 2), 0);
    EXPECT_EQ(ShellLaunches(), (std::vector<ShellLaunch>{{helper, "y", folder, 1},
                                                         {missing, "", "", 3},
                                                         {line, "", "", 2}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    struct stat st;
    EXPECT_NE(stat(dump().c_str(), &st), 0) << "nothing was started";
}

TEST_F(ShellTest, OnlyTheNewestLaunchesAreKept) {
    SetShellStartsPrograms(false);
    for (size_t i = 0; i < kMaxShellLaunches + 5; ++i) Shell("prog " + std::to_string(i), 1);
    const std::vector<ShellLaunch> kept = ShellLaunches();
    ASSERT_EQ(kept.size(), kMaxShellLaunches);
    EXPECT_EQ(kept.front().file, "prog 5");
    EXPECT_EQ(kept.back().file, "prog " + std::to_string(kMaxShellLaunches + 4));
}

} // namespace
