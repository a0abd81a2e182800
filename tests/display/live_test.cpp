// The controls on a live display: a private Xvfb, tavrin-host --display running a script
// whose event handlers write a log, the real pointer moved and clicked with xdotool, and the
// screen read back and compared with the headless screenshot of the same state.

#include "x_server.h"

#include "automation/picture.h"
#include "gdi/picture_decode.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace displaytest {
namespace {

constexpr int32_t kScreenW = 1024, kScreenH = 768;

// The menu of every script: a form at the screen's top left with a side menu at (10, 10),
// short enough to show its scroll bar. Handlers log the events; MODE "headless" plays the
// state the test asks for through the injection path and writes a screenshot instead.
constexpr const char* kScript = R"lua(
local mode, logPath, shotPath = ...
local log = io.open(logPath, "w")
log:setvbuf("line")
local function note(text) log:write(text, "\n") end

local form = host.Form{Left = 0, Top = 0, Width = 300, Height = 340, FontName = "Tahoma",
                       FontSize = 8, Caption = "live menu"}
local menu = form:Add("TavrinSideMenu.xpSideMenu", "menu", 10, 10, 258, 300)
menu.AutoRedraw = false
local groups = menu.Groups
local tasks = groups:Add("System Tasks", "tasks", nil, nil, nil, nil, nil, nil, nil,
                         true, true, true, true)
tasks.ToolTip = "What the system can do"
tasks.Items:Add("View system information", "info")
tasks.Items:Add("Add or remove programs", "programs")
local files = groups:Add("File and Folder Tasks", "files")
for i = 1, 8 do files.Items:Add("Folder task " .. i, "task" .. i) end
groups:Add("Other Places", "places").Items:Add("My Documents", "docs")
menu.AutoRedraw = true
menu:Redraw()

for _, name in ipairs{"GroupEnter", "GroupLeave", "GroupDown", "GroupClick", "ItemEnter",
                      "ItemClick"} do
    host.On(menu, name, function(index, key, item, itemKey)
        note(name .. " " .. tostring(key) .. (itemKey and (" " .. tostring(itemKey)) or ""))
    end)
end
host.On(menu, "GroupCollapse", function(index, key) note("GroupCollapse " .. key) end)

if mode == "headless" then
    -- The states the live test compares: the first header hovered, two wheel notches
    -- down over an item, and three clicks on the scroll bar's up arrow.
    host.MouseMove(130, 41)
    host.Wait(50)
    host.Screenshot(shotPath .. "-hover.png", menu)
    host.MouseMove(80, 180)
    host.Wheel(-120)
    host.Wheel(-120)
    host.Wait(50)
    host.Screenshot(shotPath .. "-wheel.png", menu)
    for _ = 1, 3 do host.Click(259, 18) end
    host.MouseMove(600, 600)
    host.Wait(50)
    host.Screenshot(shotPath .. "-arrow.png", menu)
    return
end
note("ready")
if mode == "about" then
    host.Wait(300)
    note("about open")
    menu:About()
    note("about closed")
end
host.Run()
)lua";

class LiveMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string missing = MissingTools();
        if (!missing.empty()) GTEST_SKIP() << "live display tests skipped: " << missing;
        std::string why;
        ASSERT_TRUE(x_.Start(kScreenW, kScreenH, why)) << why;
        testsupport::WriteFileBytes(dir_ / "menu.lua", kScript);
        ASSERT_EQ(Host({"--register", TAVRIN_LIBRARY}, false), 0) << Read("err.txt");
    }

    std::vector<std::string> Env(bool display) const {
        std::vector<std::string> env{"TAVRIN_REGISTRY=" + dir_ / "registry.txt",
                                     "LSAN_OPTIONS=suppressions=" TAVRIN_LSAN_SUPPRESSIONS};
        env.push_back(display ? "DISPLAY=" + x_.Name() : "DISPLAY=");
        env.push_back("WAYLAND_DISPLAY=");
        return env;
    }
    // Runs tavrin-host to its end; its exit status.
    int Host(std::vector<std::string> args, bool display) {
        args.insert(args.begin(), TAVRIN_HOST_EXE);
        Background run;
        if (!run.Start(args, Env(display), dir_ / "out.txt", dir_ / "err.txt")) return -1;
        return run.Wait(60000);
    }
    // Starts the live script in the given mode and waits for its window.
    void StartLive(const std::string& mode) {
        ASSERT_TRUE(live_.Start({TAVRIN_HOST_EXE, "--display", dir_ / "menu.lua", mode, Log()},
                                Env(true), dir_ / "live-out.txt", dir_ / "live-err.txt"));
        ASSERT_TRUE(WaitForText(Log(), "ready", 20000)) << Read("live-err.txt");
        ASSERT_TRUE(WaitFor([&] { return Windows() >= 1; })) << "no real window appeared\n"
                                                             << Read("live-err.txt");
    }

    std::string Log() const { return dir_ / "log.txt"; }
    std::string Read(const std::string& name) const {
        return testsupport::ReadFileBytes(dir_ / name);
    }
    size_t Windows() const { return x_.MappedWindows().size(); }
    bool Move(int x, int y) const {
        return x_.Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
    }
    bool Click(int x, int y, int button = 1) const {
        return x_.Xdotool(
            {"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
    }
    // Waits up to 10 s for the log to hold the line.
    ::testing::AssertionResult Logged(const std::string& line) const {
        if (WaitForText(Log(), line + "\n", 10000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not logged: " << line << "\n--- log\n"
                                             << testsupport::ReadFileBytes(Log());
    }
    template <class F> static bool WaitFor(F condition, int ms = 10000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    testsupport::TempDir dir_;
    XServer x_;
    Background live_;
};

TEST_F(LiveMenu, RealPointerOverHeadersAndItemsRaisesTheirEvents) {
    StartLive("live");
    // The first header's band lies at screen y 29 to 53, its items below it.
    ASSERT_TRUE(Move(130, 41));
    EXPECT_TRUE(Logged("GroupEnter tasks"));
    ASSERT_TRUE(Click(80, 69));
    EXPECT_TRUE(Logged("ItemEnter tasks info"));
    EXPECT_TRUE(Logged("ItemClick tasks info"));
    // The header of "File and Folder Tasks": a press collapses it, the right button as well
    // as the left.
    ASSERT_TRUE(Click(130, 131, 3));
    EXPECT_TRUE(Logged("GroupDown files"));
    EXPECT_TRUE(Logged("GroupCollapse files"));
}

// The real window shows, pixel for pixel, what the headless run of the same input drew: the
// hover look, the menu scrolled by the wheel, and scrolled back by the scroll bar's arrow.
TEST_F(LiveMenu, RealWindowShowsTheHeadlessPixels) {
    ASSERT_EQ(Host({dir_ / "menu.lua", "headless", Log(), dir_ / "headless"}, false), 0)
        << Read("err.txt");
    auto expectShown = [&](const std::string& state) {
        plat::Ref<plat::StdPicture> headless =
            plat::LoadPicture(dir_ / ("headless-" + state + ".png"));
        ASSERT_EQ(headless->Width(), 258);
        ASSERT_EQ(headless->Height(), 300);
        int32_t differing = 0, firstX = -1, firstY = -1;
        WaitFor([&] {
            plat::Surface shown = x_.Capture({10, 10, 268, 310});
            differing = 0;
            for (int32_t y = 0; y < 300; ++y)
                for (int32_t x = 0; x < 258; ++x)
                    if (shown.At(x, y) != headless->Pixel(x, y) && differing++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
            return differing == 0;
        });
        EXPECT_EQ(differing, 0) << state << ": first difference at " << firstX << "," << firstY;
    };
    StartLive("live");
    ASSERT_TRUE(Move(130, 41));
    ASSERT_TRUE(Logged("GroupEnter tasks"));
    expectShown("hover");
    ASSERT_TRUE(Move(80, 180));
    ASSERT_TRUE(x_.Xdotool({"click", "5"})); // one notch towards the user
    ASSERT_TRUE(x_.Xdotool({"click", "5"}));
    expectShown("wheel");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click(259, 18));
    ASSERT_TRUE(Move(600, 600));
    expectShown("arrow");
}

TEST_F(LiveMenu, ToolTipIsARealWindowAfterTheRestDelayAndGoes) {
    StartLive("live");
    size_t before = Windows();
    ASSERT_TRUE(Move(130, 41));
    ASSERT_TRUE(Logged("GroupEnter tasks"));
    ASSERT_TRUE(Move(131, 42)); // the pointer rests on the header, now a tool
    EXPECT_TRUE(WaitFor([&] { return Windows() == before + 1; })) << "no tool tip window";
    ASSERT_TRUE(Move(600, 600)); // away from the menu
    EXPECT_TRUE(WaitFor([&] { return Windows() == before; })) << "the tool tip stayed";
}

TEST_F(LiveMenu, ModalAboutBlocksTheMenuUntilItsBackgroundIsClicked) {
    StartLive("about");
    ASSERT_TRUE(Logged("about open"));
    // The dialog: 400 x 230, centred on the screen.
    const plat::RECT about{(kScreenW - 400) / 2, (kScreenH - 230) / 2, (kScreenW + 400) / 2,
                           (kScreenH + 230) / 2};
    ASSERT_TRUE(WaitFor([&] {
        auto w = x_.MappedWindows();
        return std::find(w.begin(), w.end(), about) != w.end();
    })) << "no About window at its place";
    ASSERT_TRUE(Click(130, 131)); // on a header behind the dialog
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Read("log.txt").find("GroupDown"), std::string::npos) << Read("log.txt");
    ASSERT_TRUE(Click(about.left + 20, about.top + 215)); // the dialog's background
    EXPECT_TRUE(Logged("about closed"));
    ASSERT_TRUE(Click(130, 131));
    EXPECT_TRUE(Logged("GroupDown files"));
    const std::string log = Read("log.txt");
    EXPECT_LT(log.find("about closed"), log.find("GroupDown files"));
}

TEST(DisplayOption, WithoutADisplayTheHostSaysSoAndExitsWith2) {
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir / "empty.lua", "");
    Background run;
    ASSERT_TRUE(run.Start({TAVRIN_HOST_EXE, "--display", dir / "empty.lua"},
                          {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, dir / "out.txt",
                          dir / "err.txt"));
    EXPECT_EQ(run.Wait(30000), 2);
    EXPECT_NE(testsupport::ReadFileBytes(dir / "err.txt").find("no display"), std::string::npos)
        << testsupport::ReadFileBytes(dir / "err.txt");
}

} // namespace
} // namespace displaytest
