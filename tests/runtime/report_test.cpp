/*
 * Checks where an error report ends up: in a log file, with an external handler, or in a message
 * box. The RuntimeTest tests set the ErrorLog registry value or register a handler, call Report,
 * and then look at the file, the recorded boxes and the arguments the handler saw. Logging does
 * not affect the box; only a handler that succeeds suppresses it. The fixture gives each of these
 * tests its own folder and registry file, but the library's folder is shared and needs a lock.
 */
#include "runtime/App.h"
#include "runtime/basError.h"

#include "automation/dispatch.h"
#include "automation/guid.h"
#include "runtime_fixture.h"
#include "win32/text_file.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavrin;
using tavrin::test::RuntimeTest;

namespace {

// Must match the name that the fixture unregisters before and after each test, or a handler would
// leak into the next one.
constexpr const char* kHandler = "TavrinErrorHandler.ErrorHandler";

// Binary mode keeps the CR LF pairs that the tests look for. A file that cannot be opened gives an
// empty string, so a missing log shows up as a count of 0.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa". Ending the searched rule of dashes with CR LF keeps it to one match per block.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The tests that use the log of the library's folder hold this while they run: that one
// file is shared by every test process, and ctest runs them at once.
class AppFolderLog {
  public:
    // Locks the folder itself, not the log, since the tests delete the log while they hold the
    // lock. flock waits until any other holder has let go.
    AppFolderLog() : fd_(open(App()->Folder().c_str(), O_RDONLY | O_DIRECTORY)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~AppFolderLog() {
        // Closing the descriptor also releases the lock, even when a failed assertion leaves the
        // test early.
        if (fd_ >= 0) close(fd_);
    }
    // A copy would close the same descriptor a second time.
    AppFolderLog(const AppFolderLog&) = delete;
    AppFolderLog& operator=(const AppFolderLog&) = delete;
    std::filesystem::path Path() const {
        return std::filesystem::path(App()->Folder()) / "TavrinError.txt";
    }

  private:
    int fd_;
};

// The fixed arguments let the tests search for known texts; just the number varies, to tell two
// reports apart.
void Report(int32_t number = 13) {
    ReportError(number, "Type mismatch", "BackColor", 30, "Benutzersteuerelement", "xpSideMenu");
}

// The external handler: records the arguments of RaiseError, then succeeds or fails.
class Handler : public plat::Object {
public:
    explicit Handler(bool fail) : fail_(fail) {}
    // Static because the reporting code gets its handler from the class factory, so a test never
    // holds the instance. RegisterHandler resets both values.
    static inline plat::Args seen;
    static inline int calls = 0;

    // Gives an id for RaiseError alone, in any letter case; a report that asked for another method
    // would not reach Invoke.
    bool GetIDOfName(std::string_view name, plat::DispId& id) const override {
        if (!plat::EqualsNoCase(name, "RaiseError")) return false;
        id = 1;
        return true;
    }
    plat::Variant Invoke(plat::DispId, plat::InvokeKind, plat::Args& args) override {
        // Recorded before the possible error, so a failing call counts as well.
        ++calls;
        seen = args;
        if (fail_) plat::Raise(plat::err::InvalidCall);
        return {};
    }

private:
    bool fail_;
};

void RegisterHandler(bool fail) {
    Handler::seen.clear();
    Handler::calls = 0;
    // The factory keeps its own copy of fail and makes a new Handler each time it is asked.
    plat::RegisterClass(kHandler, plat::Guid::Of("0F0E0D0C-0B0A-0908-0706-050403020100"),
                        [fail] { return plat::Ref<plat::Object>(plat::MakeRef<Handler>(fail)); });
}

} // namespace

// The number is written as a signed decimal, and the last line has no line break. In the log, a CR
// LF and a rule of 30 dashes follow it.
TEST(ErrorReport, SixLinesJoinedByCrLf) {
    EXPECT_EQ(FormatErrorReport(-2147024809, "Automation error", "Redraw", 0, "Benutzersteuerelement",
                                "xpSideMenu"),
              "Error no.: -2147024809\r\n"
              "Error description: Automation error\r\n"
              "Project: TavrinSideMenu\r\n"
              "Module: Benutzersteuerelement xpSideMenu\r\n"
              "Line/Procedure: 0/Redraw\r\n"
              "Version: 2.8.0");
}

TEST_F(RuntimeTest, NoLogFolderAndNoHandlerShowsExactlyOneBox) {
    Report();
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, FormatErrorReport(13, "Type mismatch", "BackColor", 30,
                                               "Benutzersteuerelement", "xpSideMenu"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "TavrinError.txt"));
}

TEST_F(RuntimeTest, LogFolderWithOrWithoutFinalBackslashGivesTheSameFile) {
    const auto log = dir_ / "TavrinError.txt";
    // The same folder is written plainly, with a final backslash and between blanks. The log is
    // deleted in each round, so the count of one cannot come from an earlier spelling.
    for (const std::string& folder : {dir_.string(), dir_.string() + "\\", "  " + dir_.string() + " "}) {
        std::filesystem::remove(log);
        SetTavrinValue("ErrorLog", folder);
        Report();
        const std::string text = ReadFile(log);
        EXPECT_EQ(Count(text, "Error no.: 13\r\n"), 1u) << folder;
        EXPECT_NE(text.find("\r\nVersion: 2.8.0\r\n" + std::string(30, '-') + "\r\n"),
                  std::string::npos)
            << folder;
    }
}

TEST_F(RuntimeTest, TwoReportsLeaveTwoBlocks) {
    SetTavrinValue("ErrorLog", dir_.string());
    Report(13);
    Report(-5);
    const std::string text = ReadFile(dir_ / "TavrinError.txt");
    EXPECT_EQ(Count(text, std::string(30, '-') + "\r\n"), 2u);
    // The second report is appended: the first block stays and comes first.
    EXPECT_LT(text.find("Error no.: 13"), text.find("Error no.: -5"));
    EXPECT_EQ(Boxes().size(), 2u); // the log does not replace the box
}

TEST_F(RuntimeTest, BlankOrMissingFolderWritesNothingAndStillShowsTheBox) {
    for (const std::string& folder : {std::string("   "), (dir_ / "missing").string(), std::string("*APP*")}) {
        plat::ClearMsgBoxRecords();
        SetTavrinValue("ErrorLog", folder);
        Report();
        EXPECT_EQ(Boxes().size(), 1u) << folder;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / "TavrinError.txt"));
    // A missing folder is not created for the sake of the log.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

TEST_F(RuntimeTest, AppFolderWordWritesIntoTheLibraryFolder) {
    // Taken before the first delete and held until the test returns, so no other process can write
    // or remove the shared file in between.
    const AppFolderLog lock;
    const auto log = lock.Path();
    std::filesystem::remove(log);
    SetTavrinValue("ErrorLog", "*app*");
    Report();
    EXPECT_EQ(Count(ReadFile(log), "Error no.: 13"), 1u);
    std::filesystem::remove(log);
}

TEST_F(RuntimeTest, AppFolderWordCountsOnlyAsTheExactValue) {
    const AppFolderLog lock;
    const auto log = lock.Path();
    std::filesystem::remove(log);
    // Blanks around a folder path are dropped, but around this word they stop it from being
    // recognised, so nothing may appear in the library's folder.
    for (const char* value : {" *app*", "*app* ", " *app* "}) {
        plat::ClearMsgBoxRecords();
        SetTavrinValue("ErrorLog", value);
        Report();
        EXPECT_EQ(Boxes().size(), 1u) << '"' << value << '"';
        EXPECT_FALSE(std::filesystem::exists(log)) << '"' << value << '"';
    }
    std::filesystem::remove(log);
}

// A log file that is a pipe gets nothing and never makes the report wait: first with a
// reader at the other end (an append would go into the pipe), then with none (an open
// for writing would block).
TEST_F(RuntimeTest, ALogThatIsNoRegularFileIsPassedOver) {
    const auto fifo = dir_ / "TavrinError.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    SetTavrinValue("ErrorLog", dir_.string());
    // Without O_NONBLOCK, opening the read end would wait for a writer.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Report();
    char buffer[64];
    const ssize_t got = read(reader, buffer, sizeof buffer);
    close(reader);
    // An empty pipe gives 0 when no writer has it open and -1 when one does; either is fine. A
    // written report would give up to 64 bytes.
    ASSERT_LE(got, 0) << "the report was written into the pipe";
    EXPECT_EQ(Boxes().size(), 1u);

    plat::ClearMsgBoxRecords();
    // The reader is closed by now, so a plain open for writing would hang here.
    Report();
    EXPECT_EQ(Boxes().size(), 1u);
}

// The handler gets the path of the host program and the application object, followed by the six
// values passed to ReportError in the same order.
TEST_F(RuntimeTest, SucceedingHandlerGetsEightArgumentsAndSuppressesTheBox) {
    RegisterHandler(false);
    Report();
    EXPECT_EQ(Handler::calls, 1);
    EXPECT_TRUE(Boxes().empty());
    // Stops the test here if the count is wrong, since the checks below index up to 7.
    ASSERT_EQ(Handler::seen.size(), 8u);
    EXPECT_EQ(plat::CStr(Handler::seen[0]), GetHostExePath());
    EXPECT_EQ(plat::CStr(plat::Dispatch(plat::CObj(Handler::seen[1])).Get("Title")), "TavrinSideMenu");
    EXPECT_EQ(plat::CLng(Handler::seen[2]), 13);
    EXPECT_EQ(plat::CStr(Handler::seen[3]), "Type mismatch");
    EXPECT_EQ(plat::CStr(Handler::seen[4]), "BackColor");
    EXPECT_EQ(plat::CLng(Handler::seen[5]), 30);
    EXPECT_EQ(plat::CStr(Handler::seen[6]), "Benutzersteuerelement");
    EXPECT_EQ(plat::CStr(Handler::seen[7]), "xpSideMenu");
}

TEST_F(RuntimeTest, FailingHandlerFallsBackToTheBox) {
    RegisterHandler(true);
    // The error raised in the handler must not escape from the report; the box takes over after
    // one attempt.
    Report();
    EXPECT_EQ(Handler::calls, 1);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(RuntimeTest, HandlerIsCreatedAnewForEveryReport) {
    RegisterHandler(false);
    Report();
    Report();
    // The counter is shared by all instances, so two reports add up to 2.
    EXPECT_EQ(Handler::calls, 2);
}

// The value's type decides the text: a number becomes hexadecimal after "&h", strings end at their
// first NUL and keep variables such as %HOME% unexpanded, and binary data gives an empty string.
// So do missing names and keys.
TEST_F(RuntimeTest, GetRegValueByType) {
    plat::HKEY key = 0;
    ASSERT_EQ(plat::RegCreateKeyExA(plat::HKEY_CURRENT_USER, "Software\\Tavrin", 0, nullptr, 0,
                                    plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              plat::ERROR_SUCCESS);
    const uint32_t dword = 0x1A2B;
    const uint8_t binary[] = {'a', 'b'};
    // The explicit length keeps the NUL inside the string: 7 characters of path, the NUL and 4
    // more make 12. Without it the text would end at the path and the case would test nothing.
    const std::string withNul("C:\\Logs\0tail", 12);
    const std::string big(2000, 'x');
    plat::RegSetValueExA(key, "Dword", 0, plat::REG_DWORD, reinterpret_cast<const uint8_t*>(&dword), 4);
    plat::RegSetValueExA(key, "Binary", 0, plat::REG_BINARY, binary, 2);
    plat::RegSetValueExA(key, "Cut", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(withNul.data()),
                         plat::DWORD(withNul.size()));
    plat::RegSetValueExA(key, "Expand", 0, plat::REG_EXPAND_SZ,
                         reinterpret_cast<const uint8_t*>("%HOME%\\x"), 9);
    plat::RegSetValueExA(key, "Big", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(big.c_str()),
                         plat::DWORD(big.size() + 1));
    plat::RegCloseKey(key);

    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Dword", "&h1A2B"}, {"Binary", ""}, {"Cut", "C:\\Logs"}, {"Expand", "%HOME%\\x"},
        {"Big", ""}, // larger than the 1,024-byte buffer: the query fails
        {"Missing", ""},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so whatever a call does to its arguments cannot reach the next
        // case.
        plat::HKEY root = plat::HKEY_CURRENT_USER;
        std::string subKey = "Software\\Tavrin";
        std::string name = c.name;
        EXPECT_EQ(GetRegValue(root, subKey, name), c.expected) << c.name;
    }
    plat::HKEY root = plat::HKEY_CURRENT_USER;
    std::string missingKey = "Software\\Nowhere";
    std::string name = "Dword";
    EXPECT_EQ(GetRegValue(root, missingKey, name), "");
}

TEST(HostExePath, IsTheRunningExecutable) {
    // Resolves the link that Linux keeps for the running process, so the expected path is absolute
    // and free of symbolic links.
    EXPECT_EQ(GetHostExePath(), std::filesystem::canonical("/proc/self/exe").string());
}
