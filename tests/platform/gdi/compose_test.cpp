#include "gdi/compose.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/sys_color.h"
#include "gdi/window_surface.h"
#include "pixel_art.h"
#include "support/message_log.h"
#include "win32/window.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace testsupport;

namespace {

class Composing : public WindowsTest {};

// FillBox takes inclusive corners, hence the minus one: a 4 x 3 surface is filled from (0, 0) to
// (3, 2).
void Paint(HWND hwnd, COLORREF c) {
    auto s = GetWindowSurface(hwnd);
    FillBox(*s, 0, 0, s->Width() - 1, s->Height() - 1, c);
}

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

} // namespace

TEST_F(Composing, WindowSurfacesFollowTheWindow) {
    HWND w = MakeRecordingWindow(0, 0, 0, 4, 3);
    auto s = GetWindowSurface(w);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Width(), 4);
    EXPECT_EQ(GetWindowSurface(w), s); // one persistent surface
    EXPECT_EQ(GetDC(w), GetDC(w));
    Paint(w, kRed);
    // Width grows and height shrinks in one call: four red columns survive, two new ones are
    // white, the third row is gone. Reading through the earlier s shows that the surface is
    // resized in place.
    MoveWindow(w, 0, 0, 6, 2);
    EXPECT_EQ(test::Art(*s, {{kRed, 'r'}, {0xFFFFFF, '.'}}), "rrrr..\n"
                                                               "rrrr..\n");
    MoveWindow(w, 0, 0, 1 << 20, 1 << 20); // too large for a surface: it keeps its size
    EXPECT_EQ(s->Width(), 6);
    const HDC hdc = GetDC(w);
    EXPECT_EQ(ReleaseDC(w, hdc), 1);
    DestroyWindow(w);
    EXPECT_FALSE(GetWindowSurface(w));
    EXPECT_EQ(GetBkMode(hdc), 0); // the window's context went with it
}

// A parent with two children: one overlapping the other and reaching beyond the parent's
// client area, which clips it; a hidden child does not show.
TEST_F(Composing, ParentWithOverlappingPartlyOutsideChild) {
    // The border takes one pixel on each side, so the 10 x 7 window has an 8 x 5 client area. The
    // child at x 3 with width 9 therefore shows only columns 3 to 7.
    HWND parent = CreateWindowExA(0, RecordingClass(), "", WS_VISIBLE | WS_BORDER, 2, 1, 10, 7, 0);
    HWND under = MakeRecordingWindow(parent, 1, 1, 3, 3);
    HWND over = MakeRecordingWindow(parent, 3, 2, 9, 2); // on top, past the right edge
    HWND hidden = MakeRecordingWindow(parent, 0, 0, 2, 2);
    ShowWindow(hidden, SW_HIDE);
    Paint(parent, 0xFFFFFF);
    Paint(under, kRed);
    Paint(over, kBlue);
    Paint(hidden, kGreen);

    const std::map<uint32_t, char> legend = {
        {0x000000, '#'}, {0xFFFFFF, '.'}, {kRed, 'r'}, {kBlue, 'b'}, {kGreen, 'g'},
        {GetSysColor(1), '~'}};
    EXPECT_EQ(test::Art(ComposeWindow(parent), legend), "##########\n"
                                                        "#........#\n"
                                                        "#.rrr....#\n"
                                                        "#.rrbbbbb#\n"
                                                        "#.rrbbbbb#\n"
                                                        "#........#\n"
                                                        "##########\n");
    SetScreenSize(14, 9);
    EXPECT_EQ(test::Art(ComposeScreen(), legend), "~~~~~~~~~~~~~~\n"
                                                  "~~##########~~\n"
                                                  "~~#........#~~\n"
                                                  "~~#.rrr....#~~\n"
                                                  "~~#.rrbbbbb#~~\n"
                                                  "~~#.rrbbbbb#~~\n"
                                                  "~~#........#~~\n"
                                                  "~~##########~~\n"
                                                  "~~~~~~~~~~~~~~\n");
    // Less the window origin (2, 1) and the border (1, 1), screen point (6, 4) is client point (3,
    // 2), the top-left pixel of over.
    EXPECT_EQ(GetScreenPixel({6, 4}), kBlue);
    EXPECT_EQ(GetScreenPixel({4, 3}), kRed);
    EXPECT_EQ(GetScreenPixel({0, 0}), GetSysColor(1));
    // Columns run from 0 to 13, so x 14 is the first one outside.
    EXPECT_EQ(GetScreenPixel({14, 0}), CLR_INVALID);
    EXPECT_EQ(ComposeWindow(424242).Width(), 0);
}
