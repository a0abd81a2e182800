#pragma once
// Records the messages that windows of the recording class receive, so that tests compare
// them with a table of the expected sequence (one row per message).

#include "win32/types.h"

#include <string>
#include <vector>

namespace testsupport {

struct Logged {
    plat::HWND hwnd = 0;
    plat::UINT msg = 0;
    plat::WPARAM wParam = 0;
    plat::LPARAM lParam = 0;
    bool operator==(const Logged&) const = default;
};

// The messages recorded on this thread, oldest first.
std::vector<Logged>& MessageLog();
// Empty when `got` matches `expected`; else a description of the first row that differs.
std::string FirstDifference(const std::vector<Logged>& got, const std::vector<Logged>& expected);
// Only the messages with one of these numbers.
std::vector<Logged> OnlyMessages(const std::vector<plat::UINT>& msgs);

// The name of a registered window class whose procedure records every message and then
// hands it to DefWindowProcA.
const char* RecordingClass();
// A visible window of the recording class (a child when parent is not 0).
plat::HWND MakeRecordingWindow(plat::HWND parent, int x, int y, int width, int height);

} // namespace testsupport

#include <gtest/gtest.h>

namespace testsupport {

// A fresh world for each test: an empty message log, a new virtual clock at 0 ms, and no
// window left over afterwards.
class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testsupport
