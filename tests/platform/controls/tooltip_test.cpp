#include "controls/tooltip.h"

#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/surface.h"
#include "gdi/text.h"
#include "gdi/window_surface.h"
#include "support/message_log.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <gtest/gtest.h>

#include <string>

using namespace plat;
using namespace testsupport;

namespace {

class ToolTip : public WindowsTest {
  protected:
    void SetUp() override {
        WindowsTest::SetUp();
        InitCommonControls();
        owner = MakeRecordingWindow(0, 0, 0, 50, 50);
        ShowWindow(owner, SW_HIDE);
        tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, owner);
        ASSERT_NE(tip, 0);
        tool = MakeRecordingWindow(0, 100, 100, 200, 100); // screen 100..300 x 100..200
        other = MakeRecordingWindow(0, 400, 100, 100, 100);
    }

    // Sends a tool message with a record whose text (when given) is lent to the message.
    LRESULT Send(UINT msg, TOOLINFOA& ti, std::string* text = nullptr, WPARAM wParam = 0) {
        std::optional<MessageBuffer> textBuffer;
        if (text) {
            textBuffer.emplace(*text);
            ti.lpszText = textBuffer->Cookie();
        }
        MessageBuffer record(ti);
        LRESULT r = SendMessageA(tip, msg, wParam, record.Cookie());
        ti.lpszText = 0;
        return r;
    }
    TOOLINFOA Record(HWND window, UINT flags = TTF_IDISHWND | TTF_SUBCLASS) {
        TOOLINFOA ti;
        ti.cbSize = sizeof(TOOLINFOA);
        ti.uFlags = flags;
        ti.uId = window;
        return ti;
    }
    bool Add(HWND window, std::string text) {
        TOOLINFOA ti = Record(window);
        return Send(TTM_ADDTOOLA, ti, &text) != 0;
    }
    // The text of tool i, read into a buffer of `size` bytes.
    std::string TextOf(WPARAM i, size_t size = 64) {
        std::string buffer(size - 1, '#');
        TOOLINFOA ti = Record(0);
        if (!Send(TTM_ENUMTOOLSA, ti, &buffer, i)) return "<none>";
        return buffer.c_str();
    }
    // Adds the tool of `tool` with the text and rests the pointer on it until its tip shows.
    std::optional<ShownToolTip> RestOn(const std::string& text) {
        if (!Add(tool, text)) return std::nullopt;
        MoveTo(150, 120);
        Advance(500);
        return GetShownToolTip(tip);
    }
    void Advance(int64_t ms) { CurrentVirtualClock()->Advance(ms); }
    void MoveTo(int32_t x, int32_t y) {
        InjectMouseMove(x, y);
        DoEvents();
    }

    HWND owner = 0, tip = 0, tool = 0, other = 0;
};

TEST_F(ToolTip, IsAHiddenTopLevelWindowOwnedByItsParent) {
    EXPECT_EQ(GetClassName(tip), "tooltips_class32");
    EXPECT_EQ(ToolTipOwner(tip), owner);
    EXPECT_EQ(GetParent(tip), 0);
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(ToolTipOwner(tool), 0);
}

TEST_F(ToolTip, ToolsAreAddedEnumeratedUpdatedAndRemovedByWindow) {
    EXPECT_TRUE(Add(tool, "first"));
    EXPECT_TRUE(Add(other, "second"));
    EXPECT_FALSE(Add(tool, "again")) << "a window has one tool";
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
    EXPECT_EQ(TextOf(0), "first");
    EXPECT_EQ(TextOf(1), "second");
    EXPECT_EQ(TextOf(2), "<none>");

    TOOLINFOA ti = Record(0);
    ASSERT_TRUE(Send(TTM_ENUMTOOLSA, ti, nullptr, 1));
    EXPECT_EQ(ti.uId, other);
    EXPECT_EQ(ti.uFlags, TTF_IDISHWND | TTF_SUBCLASS);

    std::string text = "renamed";
    Send(TTM_UPDATETIPTEXTA, ti, &text);
    EXPECT_EQ(TextOf(1), "renamed");
    EXPECT_TRUE(Send(TTM_DELTOOLA, ti));
    EXPECT_FALSE(Send(TTM_DELTOOLA, ti));
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(TextOf(0), "first");
}

TEST_F(ToolTip, TextsStopAtNulAndAreCutToTheReadersBuffer) {
    std::string text("ab\0cd", 5);
    TOOLINFOA ti = Record(tool);
    ASSERT_TRUE(Send(TTM_ADDTOOLA, ti, &text));
    EXPECT_EQ(TextOf(0), "ab");
    ASSERT_TRUE(Add(other, "abcdef"));
    EXPECT_EQ(TextOf(1, 4), "abc") << "three bytes and the NUL";
    EXPECT_EQ(TextOf(1, 1), "");
}

TEST_F(ToolTip, BadRecordsAreRefused) {
    TOOLINFOA ti = Record(tool);
    ti.cbSize = 12;
    EXPECT_EQ(Send(TTM_ADDTOOLA, ti), 0);
    EXPECT_EQ(SendMessageA(tip, TTM_ADDTOOLA, 0, 0), 0);
    EXPECT_EQ(SendMessageA(tip, TTM_ADDTOOLA, 0, 0x7654321), 0) << "unknown cookie";
    char small[8] = {};
    MessageBuffer tooSmall(small, sizeof small);
    EXPECT_EQ(SendMessageA(tip, TTM_ADDTOOLA, 0, tooSmall.Cookie()), 0);
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(ToolTip, BufferCookiesEndWithTheirBuffers) {
    int32_t cookie = 0;
    {
        char data[4] = {};
        MessageBuffer b(data, sizeof data);
        cookie = b.Cookie();
        EXPECT_EQ(BufferFromCookie(cookie).size(), 4u);
    }
    EXPECT_TRUE(BufferFromCookie(cookie).empty());
    EXPECT_TRUE(BufferFromCookie(0).empty());
}

TEST_F(ToolTip, SettingsAreKeptAndReadBack) {
    struct Delay {
        WPARAM kind;
        LPARAM value;
        int32_t initial, reshow, autoPop;
    };
    const Delay cases[] = {
        {TTDT_INITIAL, 250, 250, 100, 5000}, {TTDT_AUTOPOP, 7000, 500, 100, 7000},
        {TTDT_RESHOW, 30, 500, 30, 5000},    {TTDT_AUTOMATIC, 1000, 1000, 200, 10000},
        {TTDT_AUTOPOP, -1, 500, 100, 5000},
    };
    for (const Delay& c : cases) {
        SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, -1); // the defaults
        SendMessageA(tip, TTM_SETDELAYTIME, c.kind, c.value);
        EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), c.initial) << c.kind;
        EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), c.reshow) << c.kind;
        EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), c.autoPop) << c.kind;
    }

    EXPECT_EQ(SendMessageA(tip, TTM_GETTIPBKCOLOR, 0, 0), 0xE1FFFF);
    EXPECT_EQ(SendMessageA(tip, TTM_GETTIPTEXTCOLOR, 0, 0), 0);
    SendMessageA(tip, TTM_SETTIPBKCOLOR, 0x123456, 0);
    SendMessageA(tip, TTM_SETTIPTEXTCOLOR, 0x654321, 0);
    EXPECT_EQ(SendMessageA(tip, TTM_GETTIPBKCOLOR, 0, 0), 0x123456);
    EXPECT_EQ(SendMessageA(tip, TTM_GETTIPTEXTCOLOR, 0, 0), 0x654321);

    EXPECT_EQ(SendMessageA(tip, TTM_GETMAXTIPWIDTH, 0, 0), -1);
    EXPECT_EQ(SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 240), -1) << "returns the previous";
    EXPECT_EQ(SendMessageA(tip, TTM_GETMAXTIPWIDTH, 0, 0), 240);

    RECT margin{1, 2, 3, 4}, read{9, 9, 9, 9};
    MessageBuffer in(margin), out(read);
    SendMessageA(tip, TTM_SETMARGIN, 0, in.Cookie());
    SendMessageA(tip, TTM_GETMARGIN, 0, out.Cookie());
    EXPECT_EQ(read, margin);
}

TEST_F(ToolTip, SubclassesToolWindowsAndGivesTheirProceduresBack) {
    LONG original = GetWindowLongA(tool, GWL_WNDPROC);
    ASSERT_TRUE(Add(tool, "tip"));
    EXPECT_NE(GetWindowLongA(tool, GWL_WNDPROC), original);
    MessageLog().clear();
    EXPECT_EQ(SendMessageA(tool, WM_USER + 7, 3, 4), 0);
    EXPECT_EQ(FirstDifference(MessageLog(), {{tool, WM_USER + 7, 3, 4}}), "")
        << "messages go on to the previous procedure";

    TOOLINFOA ti = Record(tool);
    ASSERT_TRUE(Send(TTM_DELTOOLA, ti));
    EXPECT_EQ(GetWindowLongA(tool, GWL_WNDPROC), original);

    // Destroying the tip gives the procedure back as well.
    ASSERT_TRUE(Add(other, "tip"));
    DestroyWindow(tip);
    EXPECT_EQ(GetWindowLongA(other, GWL_WNDPROC), original);
}

LRESULT Over(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(ToolTip, LeavesAProcedureInstalledOverItsOwnInPlace) {
    ASSERT_TRUE(Add(tool, "tip"));
    LONG ours = GetWindowLongA(tool, GWL_WNDPROC);
    SetWindowLongA(tool, GWL_WNDPROC, ProcCookie(&Over));
    TOOLINFOA ti = Record(tool);
    ASSERT_TRUE(Send(TTM_DELTOOLA, ti));
    EXPECT_EQ(GetWindowLongA(tool, GWL_WNDPROC), ProcCookie(&Over));
    // The later procedure puts ours back; ours still passes messages on.
    SetWindowLongA(tool, GWL_WNDPROC, ours);
    MessageLog().clear();
    SendMessageA(tool, WM_USER, 0, 0);
    EXPECT_EQ(MessageLog().size(), 1u);
}

TEST_F(ToolTip, ShowsAfterTheInitialDelayAndGoesAfterTheAutoPopTime) {
    ASSERT_TRUE(Add(tool, "Hello"));
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 5000);
    MoveTo(150, 120);
    Advance(499);
    EXPECT_FALSE(GetShownToolTip(tip));
    Advance(1);
    auto shown = GetShownToolTip(tip);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->tool, tool);
    EXPECT_EQ(shown->text, "Hello");
    EXPECT_EQ(shown->rect.left, 150);
    EXPECT_EQ(shown->rect.top, 140) << "below the pointer";
    EXPECT_GT(shown->rect.Width(), 10);
    EXPECT_TRUE(IsWindowVisible(tip));
    Advance(4999);
    EXPECT_TRUE(GetShownToolTip(tip));
    Advance(1);
    EXPECT_FALSE(GetShownToolTip(tip));
    EXPECT_FALSE(IsWindowVisible(tip));
    Advance(2000);
    EXPECT_FALSE(GetShownToolTip(tip)) << "not again while the pointer stays";

    // Leaving and coming back shows it again.
    MoveTo(10, 300);
    Advance(200);
    MoveTo(160, 130);
    Advance(500);
    EXPECT_TRUE(GetShownToolTip(tip));
}

TEST_F(ToolTip, AMoveStartsTheDelayAgain) {
    ASSERT_TRUE(Add(tool, "Hello"));
    MoveTo(150, 120);
    Advance(400);
    MoveTo(151, 120);
    Advance(400);
    EXPECT_FALSE(GetShownToolTip(tip));
    Advance(100);
    EXPECT_TRUE(GetShownToolTip(tip));
}

TEST_F(ToolTip, GoesWhenThePointerLeavesOrTheToolGoes) {
    ASSERT_TRUE(Add(tool, "Hello"));
    MoveTo(150, 120);
    Advance(500);
    ASSERT_TRUE(GetShownToolTip(tip));
    MoveTo(10, 300); // over no tool window
    Advance(100);
    EXPECT_FALSE(GetShownToolTip(tip));

    MoveTo(150, 120);
    Advance(500);
    ASSERT_TRUE(GetShownToolTip(tip));
    TOOLINFOA ti = Record(tool);
    Send(TTM_DELTOOLA, ti);
    EXPECT_FALSE(GetShownToolTip(tip));
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(ToolTip, ThePointerPassesThroughTheTip) {
    ASSERT_TRUE(Add(tool, "Hello"));
    MoveTo(150, 120);
    Advance(500);
    auto shown = GetShownToolTip(tip);
    ASSERT_TRUE(shown);
    POINT onTip{shown->rect.left + 2, shown->rect.top + 2};
    EXPECT_EQ(WindowFromPoint(onTip), tool);
    MessageLog().clear();
    MoveTo(onTip.x, onTip.y);
    EXPECT_EQ(OnlyMessages({WM_MOUSEMOVE}).size(), 1u);
    EXPECT_EQ(OnlyMessages({WM_MOUSEMOVE})[0].hwnd, tool);
    Advance(300);
    EXPECT_TRUE(GetShownToolTip(tip)) << "still over the tool";
}

TEST_F(ToolTip, AnEmptyTextShowsNoTipAndATextUpdateShowsAtOnce) {
    ASSERT_TRUE(Add(tool, ""));
    MoveTo(150, 120);
    Advance(1000);
    EXPECT_FALSE(GetShownToolTip(tip));
    ASSERT_TRUE(Add(other, "Other"));
    MoveTo(450, 120);
    Advance(500);
    ASSERT_TRUE(GetShownToolTip(tip));
    TOOLINFOA ti = Record(other);
    std::string text = "Longer text of the other tool";
    int32_t before = GetShownToolTip(tip)->rect.Width();
    Send(TTM_UPDATETIPTEXTA, ti, &text);
    ASSERT_TRUE(GetShownToolTip(tip));
    EXPECT_EQ(GetShownToolTip(tip)->text, text);
    EXPECT_GT(GetShownToolTip(tip)->rect.Width(), before);
    text.clear();
    Send(TTM_UPDATETIPTEXTA, ti, &text);
    EXPECT_FALSE(GetShownToolTip(tip));
}

TEST_F(ToolTip, AMaximumWidthWrapsTheText) {
    const std::string text = "A rather long tool tip text that cannot fit into one short line";
    ASSERT_TRUE(Add(tool, text));
    MoveTo(150, 120);
    Advance(500);
    ASSERT_TRUE(GetShownToolTip(tip));
    RECT wide = GetShownToolTip(tip)->rect;
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 100);
    RECT narrow = GetShownToolTip(tip)->rect;
    EXPECT_LE(narrow.Width(), 100 + 6);
    EXPECT_GE(narrow.Height(), 3 * (wide.Height() - 4)) << "several lines";
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, -1);
    EXPECT_EQ(GetShownToolTip(tip)->rect, wide);

    RECT margin{5, 6, 7, 8};
    MessageBuffer m(margin);
    SendMessageA(tip, TTM_SETMARGIN, 0, m.Cookie());
    RECT withMargin = GetShownToolTip(tip)->rect;
    EXPECT_EQ(withMargin.Width(), wide.Width() + 12);
    EXPECT_EQ(withMargin.Height(), wide.Height() + 14);
}

TEST_F(ToolTip, DrawsBlackTextOnTheInfoColourInAFrame) {
    auto shown = RestOn("Hello");
    ASSERT_TRUE(shown);
    auto surface = GetWindowSurface(tip);
    ASSERT_TRUE(surface);
    const int32_t w = shown->rect.Width(), h = shown->rect.Height();
    EXPECT_EQ(ReadPixel(*surface, 0, 0), 0x000000);
    EXPECT_EQ(ReadPixel(*surface, w - 1, h - 1), 0x000000);
    EXPECT_EQ(ReadPixel(*surface, 1, 1), 0xE1FFFF);
    int32_t black = 0, other = 0;
    for (int32_t y = 2; y < h - 2; ++y)
        for (int32_t x = 2; x < w - 2; ++x) {
            int64_t p = ReadPixel(*surface, x, y);
            if (p == 0x000000)
                ++black;
            else if (p != 0xE1FFFF)
                ++other;
        }
    EXPECT_GT(black, 20) << "the text";
    EXPECT_EQ(other, 0) << "crisp text: text colour or background only";
}

TEST_F(ToolTip, StaysOnTheScreen) {
    SetScreenSize(320, 240);
    MoveWindow(tool, 200, 150, 120, 90);
    ASSERT_TRUE(Add(tool, "A text wide enough to need moving left"));
    MoveTo(310, 230);
    Advance(500);
    auto shown = GetShownToolTip(tip);
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->rect.right, 320);
    EXPECT_LE(shown->rect.bottom, 230) << "above the pointer when below does not fit";
    SetScreenSize(1024, 768);
}

// The black pixels of the tip's inside (its text).
int32_t TextInk(HWND tip) {
    auto shown = GetShownToolTip(tip);
    auto surface = GetWindowSurface(tip);
    if (!shown || !surface) return -1;
    int32_t black = 0;
    for (int32_t y = 1; y < shown->rect.Height() - 1; ++y)
        for (int32_t x = 1; x < shown->rect.Width() - 1; ++x) black += ReadPixel(*surface, x, y) == 0;
    return black;
}

TEST_F(ToolTip, ANewTextIsShownBelowThePointerAndTimedAnew) {
    ASSERT_TRUE(Add(tool, "First")); // shown for the default 5000 ms
    MoveTo(150, 120);
    Advance(500);
    ASSERT_TRUE(GetShownToolTip(tip));
    Advance(3000);
    // The pointer moves on within the tool's window, and its owner gives it the text of
    // what is now under the pointer.
    MoveTo(250, 170);
    TOOLINFOA ti = Record(tool);
    std::string text = "Second";
    Send(TTM_UPDATETIPTEXTA, ti, &text);
    auto shown = GetShownToolTip(tip);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Second");
    EXPECT_EQ(shown->rect.left, 250);
    EXPECT_EQ(shown->rect.top, 190) << "below the pointer";
    // The same text again changes nothing.
    MoveTo(260, 170);
    Send(TTM_UPDATETIPTEXTA, ti, &text);
    EXPECT_EQ(GetShownToolTip(tip)->rect.left, 250);
    Advance(4999);
    EXPECT_TRUE(GetShownToolTip(tip)) << "the full time for the new text";
    Advance(1);
    EXPECT_FALSE(GetShownToolTip(tip));
    // Gone after its time, a new text shows again after the initial delay.
    text = "Third";
    Send(TTM_UPDATETIPTEXTA, ti, &text);
    EXPECT_FALSE(GetShownToolTip(tip));
    Advance(500);
    ASSERT_TRUE(GetShownToolTip(tip));
    EXPECT_EQ(GetShownToolTip(tip)->text, "Third");
}

TEST_F(ToolTip, APressHidesTheTipUntilThePointerComesBack) {
    ASSERT_TRUE(Add(tool, "Hello"));
    const struct {
        const char* what;
        int64_t before; // ms from resting to the press: shown from 500
        MouseButton button;
    } cases[] = {{"shown", 600, MouseButton::Left},
                 {"right button", 600, MouseButton::Right},
                 {"still waiting", 300, MouseButton::Left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(150, 120);
        Advance(c.before);
        InjectMouseDown(c.button);
        DoEvents();
        EXPECT_FALSE(GetShownToolTip(tip));
        InjectMouseUp(c.button);
        DoEvents();
        MoveTo(152, 121);
        Advance(2000);
        EXPECT_FALSE(GetShownToolTip(tip)) << "not again over the same tool";
        MoveTo(10, 300);
        Advance(200);
        MoveTo(150, 120);
        Advance(500);
        EXPECT_TRUE(GetShownToolTip(tip)) << "again after leaving and coming back";
        MoveTo(10, 300);
        Advance(200);
    }
}

TEST_F(ToolTip, AWordWiderThanTheMaximumWidthIsBrokenAtIt) {
    const std::string word(60, 'W');
    ASSERT_TRUE(RestOn("Wide " + word + " end"));
    const int32_t oneLine = GetShownToolTip(tip)->rect.Height();
    const int32_t ink = TextInk(tip);
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 240);
    auto shown = GetShownToolTip(tip);
    ASSERT_TRUE(shown);
    EXPECT_LE(shown->rect.Width(), 240 + 6); // the text, its padding and the frame
    EXPECT_GE(shown->rect.Height(), 2 * oneLine);
    EXPECT_EQ(TextInk(tip), ink) << "every letter still drawn";
}

TEST_F(ToolTip, AmpersandsAndTabsAreDrawnAsTyped) {
    // The tip draws its text as DrawTextA draws it without prefixes: "&" stays, a tab is
    // the font's glyph for it.
    const std::string text = "A&B&&C\tD";
    auto shown = RestOn(text);
    ASSERT_TRUE(shown);
    auto surface = GetWindowSurface(tip);
    ASSERT_TRUE(surface);
    const int32_t w = shown->rect.Width(), h = shown->rect.Height();
    auto expected = std::make_shared<Surface>(w, h, 0xE1FFFF);
    HDC dc = CreateSurfaceDC(expected);
    SetDCFont(dc, FontSpec{"Tahoma", EmPixels(8), 400});
    SetBkMode(dc, TRANSPARENT);
    RECT r{3, 2, w - 3, h - 2};
    DrawTextA(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    DeleteDC(dc);
    EXPECT_EQ(w, TextWidth(FontSpec{"Tahoma", EmPixels(8), 400}, text) + 6);
    for (int32_t y = 1; y < h - 1; ++y)
        for (int32_t x = 1; x < w - 1; ++x)
            ASSERT_EQ(ReadPixel(*surface, x, y), int64_t(expected->At(x, y))) << x << "," << y;
}

} // namespace
