/*
 * Walks a snapshot of the running processes through the Toolhelp calls and checks that the test
 * program finds itself in it. The name found is expanded to a full path and compared with the
 * target of /proc/self/exe. A second test covers refused flags, record sizes, null pointers and
 * handles, and the restart of a walk.
 */
#include "win32/path.h"
#include "win32/process.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace plat;

namespace {

std::string OwnExecutable() {
    char path[4096];
    // readlink adds no NUL, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, size_t(n)) : "";
}

TEST(ProcessSnapshot, FindsTheTestsOwnExecutable) {
    // The host-path lookup: walk the snapshot to our own id, then expand the name found.
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snap, INVALID_HANDLE_VALUE);
    PROCESSENTRY32 e;
    // The size must be filled in before the first call; the next test shows 100 refused with
    // ERROR_BAD_LENGTH.
    e.dwSize = 296;
    std::string name;
    int count = 0;
    for (BOOL more = Process32First(snap, &e); more; more = Process32Next(snap, &e)) {
        ++count;
        if (e.th32ProcessID == GetCurrentProcessId()) name = e.szExeFile;
    }
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
    EXPECT_GE(count, 1);
    char full[255];
    DWORD n = GetFullPathNameA(name.c_str(), sizeof full, full, nullptr);
    ASSERT_GT(n, 0u);
    // A result of the buffer's size or more would mean the path did not fit and full could not be
    // compared.
    ASSERT_LT(n, sizeof full);
    EXPECT_EQ(std::string(full, n), OwnExecutable());
    EXPECT_TRUE(CloseHandle(snap));
    EXPECT_FALSE(CloseHandle(snap));
}

TEST(ProcessSnapshot, RefusesWrongSizesFlagsAndHandles) {
    EXPECT_EQ(CreateToolhelp32Snapshot(0, 0), INVALID_HANDLE_VALUE);
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 e;
    e.dwSize = 100;
    EXPECT_FALSE(Process32First(snap, &e));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_LENGTH));
    EXPECT_FALSE(Process32First(snap, nullptr));
    e.dwSize = sizeof e;
    EXPECT_FALSE(Process32First(777, &e));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    // First starts the walk again.
    ASSERT_TRUE(Process32First(snap, &e));
    DWORD first = e.th32ProcessID;
    Process32Next(snap, &e);
    ASSERT_TRUE(Process32First(snap, &e));
    EXPECT_EQ(e.th32ProcessID, first);
    CloseHandle(snap);
    EXPECT_EQ(GetCurrentProcessId(), DWORD(getpid()));
}

} // namespace
