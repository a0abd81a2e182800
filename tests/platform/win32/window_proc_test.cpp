#include "support/message_log.h"
#include "win32/messages.h"
#include "win32/property.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace testsupport;

namespace {

class Procedures : public WindowsTest {};

// A hook in the manner of a wheel subclass: swallows WM_MOUSEWHEEL, hands every other
// message to the procedure it replaced (kept in a window property).
LRESULT HookProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MOUSEWHEEL) {
        MessageLog().push_back({hwnd, 0xBEEF, wParam, lParam});
        return 0;
    }
    return CallWindowProcA(GetPropA(hwnd, "OldProc"), hwnd, msg, wParam, lParam);
}

LRESULT AnswerProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
    return msg == WM_USER ? LRESULT(wParam * 2) : 0;
}

TEST_F(Procedures, SubclassAndRestorePassingMessagesOn) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    int32_t original = GetWindowLongA(w, GWL_WNDPROC);
    ASSERT_NE(original, 0);
    SetPropA(w, "OldProc", original);
    EXPECT_EQ(SetWindowLongA(w, GWL_WNDPROC, ProcCookie(HookProc)), original);
    EXPECT_EQ(GetWindowLongA(w, GWL_WNDPROC), ProcCookie(HookProc));
    MessageLog().clear();
    SendMessageA(w, WM_USER, 1, 2);
    SendMessageA(w, WM_MOUSEWHEEL, 3, 4);
    SendMessageA(w, WM_MOUSEHWHEEL, 5, 6);
    EXPECT_EQ(SetWindowLongA(w, GWL_WNDPROC, original), ProcCookie(HookProc));
    SendMessageA(w, WM_MOUSEWHEEL, 7, 8);
    EXPECT_EQ(FirstDifference(MessageLog(), {{w, WM_USER, 1, 2},
                                             {w, 0xBEEF, 3, 4}, // swallowed by the hook
                                             {w, WM_MOUSEHWHEEL, 5, 6},
                                             {w, WM_MOUSEWHEEL, 7, 8}}),
              "");
}

TEST_F(Procedures, CookiesAreStableAndUnknownOnesAreRefused) {
    EXPECT_EQ(ProcCookie(AnswerProc), ProcCookie(AnswerProc));
    EXPECT_NE(ProcCookie(AnswerProc), ProcCookie(HookProc));
    EXPECT_EQ(ProcCookie(nullptr), 0);
    EXPECT_EQ(ProcFromCookie(ProcCookie(AnswerProc)), &AnswerProc);
    EXPECT_EQ(CallWindowProcA(ProcCookie(AnswerProc), 0, WM_USER, 21, 0), 42);
    EXPECT_EQ(CallWindowProcA(12345, 0, WM_USER, 21, 0), 0);
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    int32_t before = GetWindowLongA(w, GWL_WNDPROC);
    EXPECT_EQ(SetWindowLongA(w, GWL_WNDPROC, 12345), 0);
    EXPECT_EQ(GetWindowLongA(w, GWL_WNDPROC), before);
    EXPECT_EQ(SetWindowLongA(w, GWL_USERDATA, 99), 0);
    EXPECT_EQ(GetWindowLongA(w, GWL_USERDATA), 99);
    EXPECT_EQ(GetWindowLongA(777777, GWL_WNDPROC), 0);
    EXPECT_EQ(SetWindowLongA(777777, GWL_WNDPROC, ProcCookie(AnswerProc)), 0);
    EXPECT_EQ(SendMessageA(777777, WM_USER, 1, 0), 0);
}

// Sends itself a message from inside its own handling, then destroys itself.
LRESULT ReentrantProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageLog().push_back({hwnd, msg, wParam, lParam});
    if (msg == WM_USER && wParam < 3) {
        LRESULT inner = SendMessageA(hwnd, WM_USER, wParam + 1, 0);
        return inner + 10;
    }
    if (msg == WM_USER + 1) {
        DestroyWindow(hwnd);
        return 5;
    }
    return 0;
}

TEST_F(Procedures, SendMessageIsReentrant) {
    WNDCLASSA wc;
    wc.lpfnWndProc = ReentrantProc;
    wc.lpszClassName = "Reentrant";
    RegisterClassA(wc);
    HWND w = CreateWindowExA(0, "Reentrant", "", 0, 0, 0, 1, 1, 0);
    MessageLog().clear();
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 30);
    EXPECT_EQ(FirstDifference(OnlyMessages({WM_USER}), {{w, WM_USER, 0, 0},
                                                        {w, WM_USER, 1, 0},
                                                        {w, WM_USER, 2, 0},
                                                        {w, WM_USER, 3, 0}}),
              "");
    EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 5); // destroyed inside its own procedure
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 0);
}

TEST_F(Procedures, DefaultHandlingPassesTheWheelToTheParent) {
    HWND top = MakeRecordingWindow(0, 0, 0, 100, 100);
    HWND child = MakeRecordingWindow(top, 0, 0, 10, 10);
    MessageLog().clear();
    SendMessageA(child, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(5, 5));
    EXPECT_EQ(FirstDifference(MessageLog(), {{child, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(5, 5)},
                                             {top, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(5, 5)}}),
              "");
}

} // namespace
