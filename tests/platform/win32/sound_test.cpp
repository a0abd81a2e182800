// Wave playback: what is recorded, which files play, and the player started without a shell.

#include "support/temp_dir.h"
#include "win32/shell.h"
#include "win32/sound.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace plat;
using namespace testsupport;

namespace {

// The length 16 is spelled out because the literal contains NULs; built from a plain C string it
// would end after five bytes, just behind the size byte. With the 24 zero bytes the file is 40
// bytes long.
const std::string kWave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\0');

// Player setting, request list and environment variable outlive a single test, so SetUp starts
// from an empty list with no player, and TearDown takes back what a test configured.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearSoundRequests();
        SetSoundPlayer("");
        WriteFileBytes(dir / "ding.wav", kWave);
        WriteFileBytes(dir / "text.wav", "RIFF but no wave at all");
    }
    void TearDown() override {
        SetSoundPlayer("");
        unsetenv("TAVRIN_TEST_ARGDUMP");
    }
    // Makes this test program the player, followed by `options`; it dumps its arguments
    // (arg_dump.cpp) into the returned file. Returns "" when the program cannot be named.
    std::string ArgDumpPlayer(const std::string& options) {
        char self[4096];
        // readlink does not terminate what it writes, so n is the only record of the length and
        // the string below is built from it.
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) return "";
        const std::string dump = dir / "args.bin";
        // Set before the player can be started, because a child process learns the dump path from
        // the environment it inherits.
        setenv("TAVRIN_TEST_ARGDUMP", dump.c_str(), 1);
        // The quotes keep a program path with spaces in one piece. Options stay outside them and
        // must bring their own leading space, as " -q" does.
        SetSoundPlayer("\"" + std::string(self, size_t(n)) + "\"" + options);
        return dump;
    }
    // The arguments the player dumped, once it has.
    static std::string DumpedArguments(const std::string& dump) {
        struct stat st;
        // The sound call does not wait for the player, so the dump appears some time later. 1000
        // polls of 10 ms allow about ten seconds; after that the read goes ahead regardless.
        for (int i = 0; i < 1000 && stat(dump.c_str(), &st) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadFileBytes(dump);
    }
    TempDir dir;
};

TEST_F(SoundTest, HeadlessRequestsAreRecordedWithWhatWouldPlay) {
    const std::string wave = dir / "ding.wav", text = dir / "text.wav", none = dir / "none.wav";
    struct Case {
        std::string name;
        UINT flags;
        BOOL result;
        bool played, defaultSound;
    } cases[] = {
        {wave, SND_ASYNC | SND_NODEFAULT, TRUE_, true, false},
        {text, SND_ASYNC | SND_NODEFAULT, FALSE_, false, false},       // no wave: nothing plays
        {none, SND_ASYNC | SND_NODEFAULT, FALSE_, false, false},       // missing: nothing plays
        {none, SND_ASYNC, TRUE_, false, true},                         // the default sound instead
        {dir.path(), SND_ASYNC | SND_NODEFAULT, FALSE_, false, false}, // a folder
        {"", SND_ASYNC, TRUE_, false, false},                          // stops the sound
    };
    std::vector<SoundRequest> expected;
    // Failed calls are expected in the list too, in call order and with the name and flags exactly
    // as passed.
    for (const Case& c : cases) {
        EXPECT_EQ(sndPlaySoundA(c.name.c_str(), c.flags), c.result) << c.name;
        expected.push_back({c.name, c.flags, c.played, c.defaultSound});
    }
    // A null name succeeds like the empty one and is recorded as "" with flags 0.
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), TRUE_);
    expected.push_back({"", 0, false, false});
    EXPECT_EQ(SoundRequests(), expected);
}

TEST_F(SoundTest, OnlyTheNewestRequestsAreKept) {
    const std::string none = dir / "none.wav";
    for (size_t i = 0; i < kMaxSoundRequests + 5; ++i)
        sndPlaySoundA((none + std::to_string(i)).c_str(), SND_ASYNC | SND_NODEFAULT);
    const std::vector<SoundRequest> kept = SoundRequests();
    ASSERT_EQ(kept.size(), kMaxSoundRequests);
    EXPECT_EQ(kept.front().name, none + "5");
    EXPECT_EQ(kept.back().name, none + std::to_string(kMaxSoundRequests + 4));
}

TEST_F(SoundTest, ConfiguredPlayerGetsTheFileAsOneArgumentAndTheCallReturnsAtOnce) {
    const std::string dump = ArgDumpPlayer(" -q");
    ASSERT_NE(dump, "");
    // A shell would split this name at the space and run what follows the semicolon. Arriving
    // whole in the dump proves that no shell took part.
    const std::string wave = dir / "a b; touch pwned.wav";
    WriteFileBytes(wave, kWave);
    EXPECT_EQ(sndPlaySoundA(wave.c_str(), SND_ASYNC | SND_NODEFAULT), TRUE_);
    // Each dumped argument ends in a NUL and the program's own name is not among them: "-q", NUL,
    // the path, NUL.
    EXPECT_EQ(DumpedArguments(dump), std::string("-q\0", 3) + wave + std::string("\0", 1));
}

TEST_F(SoundTest, ARelativeNameThatLooksLikeAnOptionReachesThePlayerAsAPath) {
    const std::string dump = ArgDumpPlayer("");
    ASSERT_NE(dump, "");
    WriteFileBytes(dir / "--output=x.wav", kWave);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The name is relative, so the call has to run inside the directory. The old one is restored
    // before anything else is checked, as it belongs to the whole process.
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    EXPECT_EQ(sndPlaySoundA("--output=x.wav", SND_ASYNC | SND_NODEFAULT), TRUE_);
    ASSERT_EQ(chdir(cwd), 0);
    // Two bytes of "./", fourteen of the name and the closing NUL make 17. The prefix keeps the
    // player from reading the name as an option.
    EXPECT_EQ(DumpedArguments(dump), std::string("./--output=x.wav\0", 17));
    EXPECT_EQ(SoundRequests().back().name, "--output=x.wav") << "recorded as given";
}

TEST_F(SoundTest, MissingPlayerPlaysNothingAndFailsQuietly) {
    SetSoundPlayer("tavrin-no-such-player-anywhere");
    const std::string wave = dir / "ding.wav";
    // The file is a proper wave, so the failure comes from the player alone; the request is still
    // recorded, with played false.
    EXPECT_EQ(sndPlaySoundA(wave.c_str(), SND_ASYNC | SND_NODEFAULT), FALSE_);
    EXPECT_EQ(SoundRequests(),
              (std::vector<SoundRequest>{{wave, SND_ASYNC | SND_NODEFAULT, false, false}}));
}

} // namespace
