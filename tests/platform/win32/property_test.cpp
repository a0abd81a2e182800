/*
 * Checks the named values that can be attached to a window: storing, replacing, reading and
 * removing them, with names compared regardless of case. Each value belongs to one window and
 * disappears with it. Absent names and unknown windows read as 0.
 */
#include "support/message_log.h"
#include "win32/property.h"
#include "win32/window.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace testsupport;

namespace {

class Properties : public WindowsTest {};

TEST_F(Properties, SetGetRemoveWithNamesFoldedForCase) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    EXPECT_EQ(GetPropA(w, "xpSideMenu:Control"), 0); // absent
    EXPECT_TRUE(SetPropA(w, "xpSideMenu:Control", 0x12345678));
    EXPECT_EQ(GetPropA(w, "XPSIDEMENU:control"), 0x12345678);
    EXPECT_TRUE(SetPropA(w, "ÜberWert", -5));
    EXPECT_EQ(GetPropA(w, "überwert"), -5); // Unicode letters fold too
    // Differs from the stored name in case alone, so it must overwrite that entry; a second entry
    // would survive the removal below and be found again.
    EXPECT_TRUE(SetPropA(w, "xpsidemenu:control", 7)); // same name: replaced
    EXPECT_EQ(GetPropA(w, "xpSideMenu:Control"), 7);
    // Removing returns the value that was held, and 0 once nothing is left.
    EXPECT_EQ(RemovePropA(w, "XPSideMenu:Control"), 7);
    EXPECT_EQ(GetPropA(w, "xpSideMenu:Control"), 0);
    EXPECT_EQ(RemovePropA(w, "xpSideMenu:Control"), 0);
    EXPECT_EQ(GetPropA(w, "ÜberWert"), -5); // the other one stays
}

TEST_F(Properties, BadWindowsAndNamesFail) {
    HWND w = MakeRecordingWindow(0, 0, 0, 10, 10);
    HWND other = MakeRecordingWindow(0, 0, 0, 10, 10);
    SetPropA(w, "WheelWnd", 42);
    EXPECT_EQ(GetPropA(other, "WheelWnd"), 0); // per window
    EXPECT_FALSE(SetPropA(w, "", 1));
    EXPECT_FALSE(SetPropA(w, nullptr, 1));
    EXPECT_EQ(GetPropA(w, nullptr), 0);
    EXPECT_FALSE(SetPropA(0, "WheelWnd", 1));
    EXPECT_FALSE(SetPropA(987654, "WheelWnd", 1));
    DestroyWindow(w);
    EXPECT_EQ(GetPropA(w, "WheelWnd"), 0); // gone with the window
    EXPECT_EQ(RemovePropA(w, "WheelWnd"), 0);
}

} // namespace
