#include "support/message_log.h"

#include "win32/window.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <sstream>

using namespace plat;

namespace testsupport {
namespace {

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageLog().push_back({hwnd, msg, wParam, lParam});
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

std::string Row(const Logged& m) {
    std::ostringstream s;
    s << "{hwnd " << m.hwnd << ", msg 0x" << std::hex << m.msg << ", wParam 0x" << m.wParam
      << ", lParam 0x" << uint32_t(m.lParam) << "}";
    return s.str();
}

} // namespace

std::vector<Logged>& MessageLog() {
    thread_local std::vector<Logged> log;
    return log;
}

// Runs to the longer length, so a missing or extra row counts as a difference: 2 rows against 3
// expected gives "row 2: got nothing".
std::string FirstDifference(const std::vector<Logged>& got, const std::vector<Logged>& expected) {
    size_t n = std::max(got.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
        if (i < got.size() && i < expected.size() && got[i] == expected[i]) continue;
        std::ostringstream s;
        s << "row " << i << ": got " << (i < got.size() ? Row(got[i]) : "nothing")
          << ", expected " << (i < expected.size() ? Row(expected[i]) : "nothing");
        return s.str();
    }
    return "";
}

std::vector<Logged> OnlyMessages(const std::vector<UINT>& msgs) {
    std::vector<Logged> out;
    for (const Logged& m : MessageLog())
        if (std::find(msgs.begin(), msgs.end(), m.msg) != msgs.end()) out.push_back(m);
    return out;
}

const char* RecordingClass() {
    // The static initializer runs once per process, so repeated calls do not register the class
    // again.
    static const char* name = [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "TestRecorder";
        RegisterClassA(wc);
        return "TestRecorder";
    }();
    return name;
}

HWND MakeRecordingWindow(HWND parent, int x, int y, int width, int height) {
    DWORD style = WS_VISIBLE | (parent ? WS_CHILD : 0);
    return CreateWindowExA(0, RecordingClass(), "", style, x, y, width, height, parent);
}

} // namespace testsupport

#include "win32/clock.h"
#include "win32/message.h"

namespace testsupport {

void WindowsTest::SetUp() {
    MessageLog().clear();
    SetClock(std::make_shared<VirtualClock>());
}

void WindowsTest::TearDown() {
    for (HWND h : ChildWindows(0)) DestroyWindow(h);
    DoEvents();
    MessageLog().clear();
}

} // namespace testsupport
