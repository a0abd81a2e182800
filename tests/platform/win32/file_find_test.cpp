/*
 * Runs the Win32 file search, the wildcard matcher and the path conversion against real files in a
 * temporary folder. The fixture makes one folder and four files of five bytes before each test,
 * and Names drains a whole search into a vector, so a pattern can be compared with its complete,
 * ordered result. Tables of cases cover the matching rules, while the found record, closed handles
 * and buffer sizes are checked call by call.
 */
#include "support/temp_dir.h"
#include "win32/file_find.h"
#include "win32/path.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plat;
using namespace testsupport;

namespace {

class FileFind : public ::testing::Test {
protected:
    void SetUp() override {
        mkdir((dir / "Folder").c_str(), 0700);
        for (const char* name : {"a.txt", "B.TXT", "c.log", "ab.txt"}) WriteFileBytes(dir / name, "12345");
    }
    // Every name a search finds, in order; empty when it finds nothing.
    std::vector<std::string> Names(const std::string& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA d;
        HANDLE h = FindFirstFileA(pattern.c_str(), &d);
        // A search without a match gives no handle, so there is nothing to close on this path.
        if (h == INVALID_HANDLE_VALUE) return names;
        // The first match arrives together with the handle, so it is stored before FindNextFileA
        // is asked for another.
        do names.push_back(d.cFileName);
        while (FindNextFileA(h, &d));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(h));
        return names;
    }
    TempDir dir;
};

TEST_F(FileFind, FoldersPatternsAndTrailingSeparators) {
    using V = std::vector<std::string>;
    // Expected names stand in byte order, capitals first: *.* gives B.TXT and Folder before a.txt.
    // It also matches Folder, which has no dot.
    struct Case {
        std::string pattern;
        V names;
    } cases[] = {
        {dir / "Folder", {"Folder"}},           // a folder named by its path
        {dir / "Folder/", {}},                  // ... but not with a separator at its end
        {dir / "Folder\\", {}},
        {dir / "a.txt", {"a.txt"}},
        {dir / "b.txt", {}},                      // names match with case
        {dir / "*.txt", {"a.txt", "ab.txt"}},     // ... and so do patterns
        {dir / "?.TXT", {"B.TXT"}},
        {dir / "*b*", {"ab.txt"}},
        {dir / "*.*", {"B.TXT", "Folder", "a.txt", "ab.txt", "c.log"}},
        {dir / "*.doc", {}},
        {dir / "nothere", {}},
        {dir / "nofolder/*.txt", {}},
        {dir / "Fold*/a.txt", {}}, // no wild cards in folder names
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.pattern), c.names) << c.pattern;
}

TEST_F(FileFind, TheRecordDescribesTheMatch) {
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((dir / "c.log").c_str(), &d);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(d.nFileSizeLow, 5u);
    EXPECT_EQ(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_GT(d.ftLastWriteTime.dwHighDateTime, 0u);
    FindClose(h);
    h = FindFirstFileA((dir / "Folder").c_str(), &d);
    EXPECT_NE(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(h);
    EXPECT_FALSE(FindClose(h)); // closed already
    EXPECT_FALSE(FindNextFileA(h, &d));
    EXPECT_EQ(FindFirstFileA(nullptr, &d), INVALID_HANDLE_VALUE);
}

TEST_F(FileFind, PatternMatching) {
    // In *a*a against banana the stars must take "b" and "nan"; a second star that settled for the
    // nearest a would leave "na" over.
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*", "", true},        {"*", "x", true},          {"a*c", "abbbc", true},
        {"a*c", "abbb", false}, {"?", "", false},          {"a?c", "aXc", true},
        {"*.TXT", "x.txt", false}, {"*.*", "noext", true},  {"*a*a", "banana", true},
        {"ab", "abc", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Paths, NativeFormAndFullPath) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:\\x\\y.txt", "/x/y.txt"}, {"c:y.txt", "y.txt"}, {"\\\\server\\share", "//server/share"},
        {"a/b\\c", "a/b/c"},          {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NativePath(c.in), c.out) << c.in;

    char buffer[255];
    char* filePart = nullptr;
    // The drive goes, "." vanishes and ".." cancels lib, which leaves /usr/bin/ls. The returned 11
    // leaves out the NUL, so it can serve as the string's length below.
    DWORD n = GetFullPathNameA("C:\\usr\\.\\lib\\..\\bin\\ls", sizeof buffer, buffer, &filePart);
    EXPECT_EQ(std::string(buffer, n), "/usr/bin/ls");
    EXPECT_STREQ(filePart, "ls");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    n = GetFullPathNameA("host.exe", sizeof buffer, buffer, nullptr);
    EXPECT_EQ(std::string(buffer, n), std::string(cwd) + "/host.exe");
    char tiny[4];
    // The path has 8 characters and its NUL makes 9. A result larger than the buffer is how a
    // caller learns that the path did not fit.
    EXPECT_EQ(GetFullPathNameA("/usr/bin", sizeof tiny, tiny, nullptr), 9u); // the size needed
    EXPECT_EQ(GetFullPathNameA("", sizeof buffer, buffer, nullptr), 0u);
}

} // namespace
