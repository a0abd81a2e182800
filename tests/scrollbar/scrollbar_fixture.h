#pragma once
// A real scroll bar sited on a shown test form, driven by injected input on the virtual
// clock. Its Change and Scroll events are recorded one row per event: "<ms> <event> <Value>".

#include "framework/form.h"
#include "framework/msg_box.h"
#include "resources/artwork.h"
#include "scrollbar/xpVScroll.h"
#include "support/input.h"
#include "support/message_log.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sbtest {

using namespace plat;
using tavrin::xpVScroll;
using Rows = std::vector<std::string>;

// A pixel of one of the library's pictures.
inline uint32_t ArtworkPixel(std::string_view name, int32_t x, int32_t y) {
    const tavrin::ArtworkImage* image = tavrin::FindArtwork(name);
    EXPECT_NE(image, nullptr) << name;
    return image ? image->pixels[size_t(y) * size_t(image->width) + size_t(x)] : 0;
}

// True when the surface shows the named picture at (x0, y0), every pixel; else prints the
// first pixel that differs.
inline ::testing::AssertionResult ShowsArtwork(const DrawingSurface& surface, std::string_view name,
                                               int32_t x0 = 0, int32_t y0 = 0) {
    const tavrin::ArtworkImage* image = tavrin::FindArtwork(name);
    if (!image) return ::testing::AssertionFailure() << "no picture " << name;
    for (int32_t y = 0; y < image->height; ++y)
        for (int32_t x = 0; x < image->width; ++x) {
            uint32_t want = ArtworkPixel(name, x, y);
            uint32_t got = surface.Point(float(x0 + x), float(y0 + y));
            if (got != want)
                return ::testing::AssertionFailure()
                       << name << " pixel (" << x << ", " << y << "): got 0x" << std::hex << got
                       << ", want 0x" << want;
        }
    return ::testing::AssertionSuccess();
}

// "<error number> <line>/<procedure>" of every report shown so far, in order.
inline Rows ReportedLines() {
    Rows lines;
    for (const MsgBoxRecord& box : MsgBoxRecords()) {
        size_t at = box.text.find("Line/Procedure: ");
        size_t number = box.text.find("Error no.: ");
        if (at == std::string::npos || number == std::string::npos) continue;
        lines.push_back(box.text.substr(number + 11, box.text.find('\r', number) - number - 11) +
                        " " + box.text.substr(at + 16, box.text.find('\r', at) - at - 16));
    }
    return lines;
}

class ScrollBarTest : public testsupport::WindowsTest {
  protected:
    // The bar's place on the form (client pixels) and its height.
    static constexpr int32_t kLeft = 100;
    static constexpr int32_t kTop = 10;
    static constexpr int32_t kHeight = 364;

    void SetUp() override {
        testsupport::WindowsTest::SetUp();
        ClearMsgBoxRecords();
        form = MakeRef<Form>();
        form->Move(0, 0, 400 * 15, 420 * 15);
        form->Show();
        Site(nullptr);
    }
    void TearDown() override {
        site.reset();
        bar.reset();
        form->Unload();
        form.reset();
        testsupport::WindowsTest::TearDown();
    }

    // Sites a new bar (or one from a stored bag) 364 pixels high; Max is put again after the
    // resize, as the side menu's layout does.
    void Site(PropertyBag* stored) {
        if (site) form->RemoveControl(*site);
        bar = MakeRef<xpVScroll>();
        site = form->AddControl(bar, "VS", stored);
        site->Move(kLeft, kTop, 17, kHeight);
        bar->put_Max(bar->get_Max());
        site->Events().OnAny([this](std::string_view name, Args&) {
            events.push_back(std::to_string(Now()) + " " + std::string(name) + " " +
                             std::to_string(bar->get_Value()));
        });
        events.clear();
        site->ClearPropertyChanges();
    }

    static int64_t Now() { return CurrentClock().Now(); }
    static void Advance(int64_t ms) { CurrentVirtualClock()->Advance(ms); }

    static POINT ScreenOf(HWND hwnd, int32_t x, int32_t y) {
        return testsupport::ScreenOf(hwnd, x, y);
    }
    // Pointer moves to (x, y) of the bar.
    void MoveTo(int32_t x, int32_t y) const { testsupport::MoveTo(bar->hWnd(), x, y); }
    static void Press(MouseButton b = MouseButton::Left) { testsupport::Press(b); }
    static void Release(MouseButton b = MouseButton::Left) { testsupport::Release(b); }

    float ThumbTop() const { return bar->VScrollBar1.Extender().Top(); }
    float ThumbHeight() const { return bar->VScrollBar1.Extender().Height(); }

    Ref<Form> form;
    Ref<xpVScroll> bar;
    Ref<ControlSite> site;
    Rows events;
};

} // namespace sbtest
