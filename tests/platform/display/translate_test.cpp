// The translation of real input and windows into the platform's terms, without a display:
// key codes, the characters of control keys, wheel fractions and the kind of a real window.

#include "display/live.h"

#include "support/message_log.h"
#include "win32/messages.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace plat;
using namespace plat::display::detail;

namespace {

struct KeyCase {
    SDL_Keycode key;
    int32_t vk;
};

TEST(VirtualKey, RealKeysGiveTheirVirtualKeyCodes) {
    const KeyCase cases[] = {
        // Letters and digits: the upper-case letter and the digit.
        {SDLK_a, 'A'}, {SDLK_m, 'M'}, {SDLK_z, 'Z'}, {SDLK_0, '0'}, {SDLK_9, '9'},
        // Function keys, both ends of the range and beyond the twelve of most keyboards.
        {SDLK_F1, VK_F1}, {SDLK_F12, 0x7B}, {SDLK_F13, 0x7C}, {SDLK_F24, 0x87},
        // The numeric keypad.
        {SDLK_KP_0, 0x60}, {SDLK_KP_1, 0x61}, {SDLK_KP_9, 0x69}, {SDLK_KP_MULTIPLY, 0x6A},
        {SDLK_KP_PLUS, 0x6B}, {SDLK_KP_MINUS, 0x6D}, {SDLK_KP_PERIOD, 0x6E},
        {SDLK_KP_DIVIDE, 0x6F}, {SDLK_KP_ENTER, VK_RETURN}, {SDLK_NUMLOCKCLEAR, 0x90},
        // Editing and moving.
        {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB}, {SDLK_RETURN, VK_RETURN},
        {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE}, {SDLK_PAGEUP, 0x21},
        {SDLK_PAGEDOWN, 0x22}, {SDLK_END, 0x23}, {SDLK_HOME, 0x24}, {SDLK_LEFT, VK_LEFT},
        {SDLK_UP, VK_UP}, {SDLK_RIGHT, VK_RIGHT}, {SDLK_DOWN, VK_DOWN}, {SDLK_INSERT, 0x2D},
        {SDLK_DELETE, 0x2E}, {SDLK_PRINTSCREEN, 0x2C}, {SDLK_PAUSE, 0x13},
        {SDLK_SCROLLLOCK, 0x91}, {SDLK_CAPSLOCK, 0x14},
        // Modifiers: left and right give the same code.
        {SDLK_LSHIFT, VK_SHIFT}, {SDLK_RSHIFT, VK_SHIFT}, {SDLK_LCTRL, VK_CONTROL},
        {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU}, {SDLK_RALT, VK_MENU},
        {SDLK_LGUI, 0x5B}, {SDLK_RGUI, 0x5C}, {SDLK_APPLICATION, 0x5D},
        // Punctuation keys: their codes on a US keyboard, and the extra key beside the left
        // Shift of European keyboards.
        {SDLK_SEMICOLON, 0xBA}, {SDLK_EQUALS, 0xBB}, {SDLK_PLUS, 0xBB}, {SDLK_COMMA, 0xBC},
        {SDLK_MINUS, 0xBD}, {SDLK_PERIOD, 0xBE}, {SDLK_SLASH, 0xBF}, {SDLK_BACKQUOTE, 0xC0},
        {SDLK_LEFTBRACKET, 0xDB}, {SDLK_BACKSLASH, 0xDC}, {SDLK_RIGHTBRACKET, 0xDD},
        {SDLK_QUOTE, 0xDE}, {SDLK_LESS, 0xE2},
        // Keys without a code of their own.
        {SDLK_UNKNOWN, 0}, {SDLK_MUTE, 0}, {SDLK_MODE, 0}};
    for (const KeyCase& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key) << " (" << c.key << ")";
}

// The control keys type their character besides their key messages, and so does a letter
// held with Ctrl alone (Ctrl+A is 1 ... Ctrl+Z is 26), for which no text input comes; every
// other key's text comes as text input, never twice.
TEST(ControlChar, OnlyTheControlKeysAndCtrlLettersTypeACharacter) {
    const struct {
        SDL_Keycode key;
        uint16_t mod;
        uint32_t c;
    } cases[] = {
        {SDLK_RETURN, KMOD_NONE, '\r'},
        {SDLK_KP_ENTER, KMOD_NONE, '\r'},
        {SDLK_BACKSPACE, KMOD_NONE, '\b'},
        {SDLK_TAB, KMOD_NONE, '\t'},
        {SDLK_ESCAPE, KMOD_NONE, 0x1B},
        {SDLK_a, KMOD_NONE, 0},
        {SDLK_SPACE, KMOD_NONE, 0},
        {SDLK_DELETE, KMOD_NONE, 0},
        {SDLK_KP_1, KMOD_NONE, 0},
        {SDLK_LSHIFT, KMOD_NONE, 0},
        {SDLK_F1, KMOD_NONE, 0},
        {SDLK_UNKNOWN, KMOD_NONE, 0},
        {SDLK_a, KMOD_LCTRL, 1},
        {SDLK_z, KMOD_RCTRL, 26},
        {SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, 3},
        {SDLK_q, KMOD_LCTRL | KMOD_RALT, 0}, // AltGr: the layout's character comes as text
        {SDLK_1, KMOD_LCTRL, 0},
        {SDLK_RETURN, KMOD_LCTRL, '\r'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControlCharOf(c.key, c.mod), c.c) << SDL_GetKeyName(c.key) << " mod " << c.mod;
}

// Each row: the notches a device reports, one after the other, and the wheel units that
// must have been handed on in all once they are taken.
TEST(WheelStepsTest, FractionsOfANotchAddUpToWholeUnits) {
    const struct {
        const char* name;
        std::vector<float> notches;
        std::vector<int32_t> steps;
    } cases[] = {
        {"one notch away", {1}, {120}},
        {"one notch towards the user", {-1}, {-120}},
        {"two notches at once", {2}, {240}},
        {"halves", {0.5f, 0.5f}, {60, 60}},
        {"a turn back", {1, -1, -1}, {120, -120, -120}},
        {"below a unit waits", {0.004f, 0.004f, 0.004f}, {0, 0, 1}},
        {"a rest taken back", {0.004f, -0.004f, -0.004f}, {0, 0, 0}},
        {"the finest steps of a high-resolution wheel",
         std::vector<float>(120, 1.0f / 120),
         std::vector<int32_t>(120, 1)},
    };
    for (const auto& c : cases) {
        WheelSteps wheel;
        std::vector<int32_t> got;
        for (float n : c.notches)
            got.push_back(wheel.Take(n));
        EXPECT_EQ(got, c.steps) << c.name;
    }
}

// Tenths and sevenths of a notch are no exact binary fractions: what many of them add up to
// must still be the whole number of units, whichever way the wheel turns.
TEST(WheelStepsTest, InexactFractionsLoseNothing) {
    const struct {
        float notch;
        int count;
        int32_t total;
    } cases[] = {{0.1f, 10, 120}, {0.7f, 10, 840}, {-0.7f, 10, -840},
                 {0.3f, 100, 3600}, {1.0f / 7, 7, 120}, {-0.1f, 30, -360}};
    for (const auto& c : cases) {
        WheelSteps wheel;
        int32_t total = 0;
        for (int i = 0; i < c.count; ++i)
            total += wheel.Take(c.notch);
        EXPECT_EQ(total, c.total) << c.count << " x " << c.notch;
    }
}

class WindowKindTest : public testsupport::WindowsTest {};

TEST_F(WindowKindTest, TheStylesDecideTheKind) {
    const struct {
        const char* name;
        DWORD exStyle;
        DWORD style;
        WindowKind kind;
    } cases[] = {
        {"a caption: framed", 0, WS_POPUP | WS_CAPTION, WindowKind::Framed},
        {"a caption and a border: framed", 0, WS_CAPTION | WS_BORDER, WindowKind::Framed},
        {"no caption: borderless", 0, WS_POPUP, WindowKind::Borderless},
        {"a border alone: borderless", 0, WS_POPUP | WS_BORDER, WindowKind::Borderless},
        {"pass-through: a tool tip", WS_EX_TRANSPARENT, WS_POPUP, WindowKind::ToolTip},
        {"pass-through with a caption: still a tool tip", WS_EX_TRANSPARENT,
         WS_POPUP | WS_CAPTION, WindowKind::ToolTip},
    };
    for (const auto& c : cases) {
        HWND hwnd = CreateWindowExA(c.exStyle, testsupport::RecordingClass(), "", c.style, 0, 0,
                                    50, 20, 0);
        ASSERT_NE(hwnd, 0) << c.name;
        EXPECT_EQ(KindOf(hwnd), c.kind) << c.name;
        DestroyWindow(hwnd);
    }
}

} // namespace
