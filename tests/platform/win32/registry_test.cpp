/*
 * Exercises the registry calls against a text file in a temporary folder, which the fixture
 * selects through TAVRIN_REGISTRY. Tests write through key handles, then read back through newly
 * opened keys or look at the file itself. They cover value types and sizes, the life of keys and
 * handles, access rights, damaged files, leftover temporary files and two processes writing at
 * once. A damaged file makes reads and writes fail alike and stays as it was.
 */
#include "support/temp_dir.h"
#include "win32/registry.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace plat;
using namespace testsupport;

namespace {

class Registry : public ::testing::Test {
protected:
    // The variable is set before each test and points into that test's own folder, so no test sees
    // another's keys or the user's own registry file.
    void SetUp() override { setenv("TAVRIN_REGISTRY", file().c_str(), 1); }
    void TearDown() override { unsetenv("TAVRIN_REGISTRY"); }
    std::string file() const { return dir / "registry.txt"; }

    // Opens the key if it exists and creates it otherwise; disposition tells which. The caller has
    // to close the returned handle.
    HKEY Create(HKEY root, const char* path, DWORD* disposition = nullptr) {
        HKEY k = 0;
        EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, disposition),
                  ERROR_SUCCESS);
        return k;
    }
    static LSTATUS SetText(HKEY k, const char* name, const std::string& text, DWORD type = REG_SZ) {
        // The size counts the terminating NUL, so a text of 1,023 characters is stored as 1,024
        // bytes.
        return RegSetValueExA(k, name, 0, type, reinterpret_cast<const uint8_t*>(text.c_str()),
                              DWORD(text.size() + 1));
    }
    // The text of a value read as the error reporter reads it: a 1,024-byte buffer.
    static std::string GetText(HKEY root, const char* path, const char* name, LSTATUS* status = nullptr) {
        HKEY k = 0;
        LSTATUS rc = RegOpenKeyExA(root, path, 0, 0x2003F, &k);
        // Zeroed so that a short value stored without its NUL still ends as a string.
        uint8_t buffer[1024] = {};
        DWORD size = sizeof buffer, type = 0;
        if (rc == ERROR_SUCCESS) rc = RegQueryValueExA(k, name, nullptr, &type, buffer, &size);
        if (k) RegCloseKey(k);
        if (status) *status = rc;
        // A failure and an empty text both give "", so a test that must tell them apart passes
        // status.
        return rc == ERROR_SUCCESS ? std::string(reinterpret_cast<char*>(buffer)) : "";
    }

    TempDir dir;
};

TEST_F(Registry, ValuesOfEveryTypeRoundTripWithNamesFoldedForCase) {
    HKEY k = Create(HKEY_CURRENT_USER, "Software\\Tavrin");
    uint32_t number = 0xDEADBEEF;
    // Holds a zero byte and a line break, which a line-based text file cannot store as they are.
    const uint8_t blob[] = {0, 1, 2, 255, '\n'};
    std::string tricky = "Zeile 1\r\nZeile \"2\"\t\\Ende ü";
    ASSERT_EQ(SetText(k, "ErrorLog", "C:\\Logs"), ERROR_SUCCESS);
    ASSERT_EQ(SetText(k, "Path", "%HOME%\\x", REG_EXPAND_SZ), ERROR_SUCCESS);
    ASSERT_EQ(SetText(k, "Tricky", tricky), ERROR_SUCCESS);
    ASSERT_EQ(SetText(k, "", "default"), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(k, "Count", 0, REG_DWORD, reinterpret_cast<uint8_t*>(&number), 4), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(k, "Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
    RegCloseKey(k);

    // The names differ in case from those written, and the null name reads the value stored under
    // "". The number comes back with its lowest byte first: 0xDEADBEEF is EF BE AD DE.
    struct Case {
        const char* name;
        DWORD type;
        std::string bytes;
    } cases[] = {
        {"errorlog", REG_SZ, std::string("C:\\Logs") + '\0'},
        {"PATH", REG_EXPAND_SZ, std::string("%HOME%\\x") + '\0'},
        {"Tricky", REG_SZ, tricky + '\0'},
        {nullptr, REG_SZ, std::string("default") + '\0'},
        {"count", REG_DWORD, std::string("\xEF\xBE\xAD\xDE", 4)},
        {"BLOB", REG_BINARY, std::string(reinterpret_cast<const char*>(blob), sizeof blob)},
    };
    HKEY r = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\tavrin", 0, KEY_READ, &r), ERROR_SUCCESS);
    for (const Case& c : cases) {
        uint8_t buffer[64];
        // Set anew for each case, because the query replaces the buffer's size with the length of
        // the value.
        DWORD size = sizeof buffer, type = 0;
        ASSERT_EQ(RegQueryValueExA(r, c.name, nullptr, &type, buffer, &size), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), c.bytes) << c.name;
    }
    RegCloseKey(r);
    // The file is text a person can read and edit.
    std::string text = ReadFileBytes(file());
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Tavrin]"), std::string::npos) << text;
    // In the file a backslash inside a quoted text is doubled, so C:\Logs is stored with two.
    EXPECT_NE(text.find("\"ErrorLog\"=sz:\"C:\\\\Logs\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Count\"=dword:deadbeef"), std::string::npos) << text;
}

TEST_F(Registry, AValueLargerThanTheBufferFails) {
    HKEY k = Create(HKEY_CURRENT_USER, "Software\\Tavrin");
    ASSERT_EQ(SetText(k, "Fits", std::string(1023, 'a')), ERROR_SUCCESS);   // 1,024 with its NUL
    ASSERT_EQ(SetText(k, "TooLong", std::string(1024, 'b')), ERROR_SUCCESS); // 1,025
    EXPECT_EQ(GetText(HKEY_CURRENT_USER, "Software\\Tavrin", "Fits"), std::string(1023, 'a'));
    LSTATUS rc;
    EXPECT_EQ(GetText(HKEY_CURRENT_USER, "Software\\Tavrin", "TooLong", &rc), "");
    EXPECT_EQ(rc, ERROR_MORE_DATA);

    // Filled with a marker, so that a partial copy by the failing query would show.
    uint8_t small[4] = {'x', 'x', 'x', 'x'};
    DWORD size = sizeof small, type = 0;
    EXPECT_EQ(RegQueryValueExA(k, "Fits", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 1024u); // the size needed
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(small[0], 'x'); // the buffer is left alone
    size = 0;
    // With no buffer given, the query succeeds and reports just the size, here 1,024 characters
    // plus the NUL.
    EXPECT_EQ(RegQueryValueExA(k, "TooLong", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 1025u);
    RegCloseKey(k);
}

TEST_F(Registry, KeysOpenCreateAndDelete) {
    // Starts as a non-zero number to show that a failed open sets the handle to 0.
    HKEY k = 12345;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Missing", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(k, 0);
    DWORD disposition = 0;
    // Neither A nor B exists yet, so one call creates the whole path.
    HKEY a = Create(HKEY_CURRENT_USER, "Software\\A\\B", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    HKEY again = Create(HKEY_CURRENT_USER, "software\\a\\b", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(again);
    // The path is taken relative to the open key, which makes this Software\A\B\C.
    HKEY child = Create(a, "C");
    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(child), ERROR_INVALID_HANDLE);

    // A key that still has a subkey is refused, so C has to be deleted before B can go.
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\A\\B"), ERROR_ACCESS_DENIED); // has C
    EXPECT_EQ(RegDeleteKeyA(a, "C"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(a, "C"), ERROR_FILE_NOT_FOUND);
    // Done while handle a is still open on this key. Later calls through it report
    // ERROR_KEY_DELETED, yet the handle itself must still be closed.
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\A\\B"), ERROR_SUCCESS);
    // The handle outlives its key and fails cleanly.
    EXPECT_EQ(SetText(a, "X", "y"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegQueryValueExA(a, "X", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(a), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_INVALID_PARAMETER);
    // Empty keys are kept in the file.
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, "Empty"));
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "empty", 0, KEY_READ, &k), ERROR_SUCCESS);
    RegCloseKey(k);
    // Each root has its own keys: the one made under HKEY_LOCAL_MACHINE is not found here.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "empty", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, BadHandlesAccessAndArgumentsFail) {
    HKEY k = 0;
    EXPECT_EQ(RegOpenKeyExA(4711, "x", 0, KEY_READ, &k), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "x", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCloseKey(4711), ERROR_INVALID_HANDLE);
    HKEY w = Create(HKEY_CURRENT_USER, "Software\\Tavrin");
    // A REG_DWORD must have exactly four bytes, so two are refused. The call after it claims three
    // bytes but passes no data.
    EXPECT_EQ(RegSetValueExA(w, "D", 0, REG_DWORD, reinterpret_cast<const uint8_t*>("ab"), 2),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExA(w, "D", 0, REG_BINARY, nullptr, 3), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValueA(w, "Nothing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(w, "Nothing", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(w);
    HKEY r = 0;
    // Opened for queries alone. The rights belong to the handle, so setting a value and creating a
    // subkey fail through it although the key could be written through w.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tavrin", 0, KEY_QUERY_VALUE, &r), ERROR_SUCCESS);
    EXPECT_EQ(SetText(r, "X", "y"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCreateKeyExA(r, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_ACCESS_DENIED);
    RegCloseKey(r);
}

TEST_F(Registry, DeletedValuesAreGone) {
    HKEY k = Create(HKEY_CURRENT_USER, "Software\\Tavrin");
    SetText(k, "ErrorLog", "x");
    EXPECT_EQ(RegDeleteValueA(k, "ERRORLOG"), ERROR_SUCCESS);
    LSTATUS rc;
    GetText(HKEY_CURRENT_USER, "Software\\Tavrin", "ErrorLog", &rc);
    EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
    RegCloseKey(k);
}

TEST_F(Registry, ADamagedFileIsReportedAndNeverOverwritten) {
    std::string damaged = "TAVRIN REGISTRY 1\n[HKEY_CURRENT_USER\\Software]\n\"A\"=sz:\"ok\"\n\"B\"=sz:\"no end\n";
    WriteFileBytes(file(), damaged);
    ::testing::internal::CaptureStderr();
    LSTATUS rc;
    GetText(HKEY_CURRENT_USER, "Software", "A", &rc);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, ERROR_BADDB);
    EXPECT_NE(err.find(file()), std::string::npos) << err;
    EXPECT_NE(err.find("line 4"), std::string::npos) << err;
    HKEY k = 0;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &k, nullptr),
              ERROR_BADDB);
    // A root can be used as a handle without being opened first.
    EXPECT_EQ(SetText(HKEY_CURRENT_USER, "X", "y"), ERROR_BADDB);
    // Compared byte for byte: had a writer saved the part it could read, B and everything after it
    // would be lost.
    EXPECT_EQ(ReadFileBytes(file()), damaged);

    // One case each: no header, a value before any key line, an unknown root, and a number of two
    // digits where the written form has eight.
    for (const char* bad : {"no header\n", "TAVRIN REGISTRY 1\n\"A\"=sz:\"outside a key\"\n",
                            "TAVRIN REGISTRY 1\n[HKEY_NOWHERE\\x]\n",
                            "TAVRIN REGISTRY 1\n[HKEY_CURRENT_USER]\n\"A\"=dword:12\n"}) {
        WriteFileBytes(file(), bad);
        ::testing::internal::CaptureStderr();
        // An empty path opens the root itself.
        GetText(HKEY_CURRENT_USER, "", "A", &rc);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, ERROR_BADDB) << bad;
    }
}

// The message of a damaged line says what the line should be and quotes its start.
TEST_F(Registry, ADamagedLineIsDescribedAndQuoted) {
    struct Case {
        const char* line;
        const char* says;
        const char* quotes;
    };
    // The last line has forty digits before TAIL, so its quotation must stop after forty
    // characters and end in three dots.
    const Case cases[] = {
        {"garbage here", "a value line should be a quoted name or @", "the line reads \"garbage here\""},
        {"\"B\"=sz:\"no end", "expected a double quote", R"(the line reads "\"B\"=sz:\"no end")"},
        {"\"B\" sz:\"x\"", "a value line should be a quoted name or @", R"(the line reads "\"B\" sz:\"x\"")"},
        {"\"B\"=text", "after \"=\" comes sz:, expand:, dword: or hex(type):", "the line reads"},
        {"[HKEY_CURRENT_USER\\Software", "a key line must end with \"]\"", R"("[HKEY_CURRENT_USER\\Software")"},
        {"0123456789012345678901234567890123456789TAIL", "a value line should be",
         "\"0123456789012345678901234567890123456789\"..."},
    };
    for (const Case& c : cases) {
        // The header and a valid key line come first, which makes the damaged line number 3 in
        // each case.
        WriteFileBytes(file(), std::string("TAVRIN REGISTRY 1\n[HKEY_CURRENT_USER]\n") + c.line + "\n");
        ::testing::internal::CaptureStderr();
        LSTATUS rc;
        GetText(HKEY_CURRENT_USER, "", "A", &rc);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, ERROR_BADDB) << c.line;
        EXPECT_NE(err.find("line 3: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find(c.quotes), std::string::npos) << err;
        // TAIL occurs in the last case alone, where finding it would mean that the quotation was
        // not cut.
        EXPECT_EQ(err.find("TAIL"), std::string::npos) << err;
    }
}

// A writer killed while writing leaves its temporary file; the next writer removes those of
// processes that no longer run and leaves every other file alone.
TEST_F(Registry, TheNextWriterRemovesTemporaryFilesOfEndedProcesses) {
    // Gives a process id that certainly belonged to a process and is no longer in use.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    int status = 0;
    // The child must be collected before its file is judged, because an ended process keeps its id
    // until its parent has waited for it.
    ASSERT_EQ(waitpid(ended, &status, 0), ended);
    // The number after .tmp. is the writer's process id. The second name carries the id of the
    // running test, and the third has no number there, so neither may be removed.
    const std::string dead = file() + ".tmp." + std::to_string(ended) + ".0";
    const std::string alive = file() + ".tmp." + std::to_string(getpid()) + ".7";
    const std::string other = file() + ".tmp.notes";
    for (const std::string& f : {dead, alive, other}) WriteFileBytes(f, "left over");

    LSTATUS rc;
    GetText(HKEY_CURRENT_USER, "", "A", &rc); // reading removes nothing
    EXPECT_TRUE(std::filesystem::exists(dead));
    // Writing triggers the cleanup; the read above left the dead writer's file in place.
    ASSERT_EQ(SetText(HKEY_CURRENT_USER, "A", "b"), ERROR_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(alive));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(GetText(HKEY_CURRENT_USER, "", "A", &rc), "b");
}

TEST_F(Registry, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kPerChild = 40;
    pid_t children[2];
    // Both children run at the same time on one file. A writer that read the file, and then saved
    // over the other's newer state, would drop values, and the final check would miss them.
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            int failures = 0;
            for (int i = 0; i < kPerChild; ++i) {
                HKEY k = 0;
                std::string name = "P" + std::to_string(c) + "_" + std::to_string(i);
                // The key is opened again in each round, so opening and writing both compete with
                // the other process.
                if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &k, nullptr) != ERROR_SUCCESS ||
                    SetText(k, name.c_str(), name) != ERROR_SUCCESS)
                    ++failures;
                RegCloseKey(k);
            }
            // Leaves without returning into the test framework, whose remaining tests would
            // otherwise run in the child as well. The count is at most 40 and fits into the eight
            // bits of an exit status.
            _exit(failures);
        }
    }
    // Both writers must have ended before the values are read, or a value not yet written would
    // look lost.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // All 80 values must be there, and each holds its own name, so a mixed-up value shows as well
    // as an absent one.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kPerChild; ++i) {
            std::string name = "P" + std::to_string(c) + "_" + std::to_string(i);
            EXPECT_EQ(GetText(HKEY_CURRENT_USER, "Software\\Race", name.c_str()), name);
        }
}

TEST_F(Registry, FileLocationFollowsTheEnvironment) {
    EXPECT_EQ(RegistryFilePath(), file());
    unsetenv("TAVRIN_REGISTRY");
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied because the setenv below may invalidate the text getenv returned. The old pointer is
    // later tested for null, not read.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    // Without TAVRIN_REGISTRY the file lies in a tavrin folder below XDG_CONFIG_HOME.
    EXPECT_EQ(RegistryFilePath(), dir / "tavrin/registry.txt");
    HKEY k = Create(HKEY_CURRENT_USER, "Software"); // creates the folder on the way
    RegCloseKey(k);
    EXPECT_NE(ReadFileBytes(dir / "tavrin/registry.txt").find("[HKEY_CURRENT_USER\\Software]"), std::string::npos);
    // Restores the variable for later tests in the same process; one that was not set must be
    // removed again, not left as an empty text.
    if (oldXdg)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
