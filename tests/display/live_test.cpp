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
#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace displaytest {
namespace {

constexpr int32_t kScreenW = 1024, kScreenH = 768;
constexpr const char* kCaption = "live menu";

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
host.On(menu, "GroupExpand", function(index, key) note("GroupExpand " .. key) end)
for _, name in ipairs{"KeyDown", "KeyUp"} do
    host.On(menu, name, function(code, shift) note(name .. " " .. code .. " " .. shift) end)
end
host.On(menu, "KeyPress", function(code) note("KeyPress " .. code) end)
for _, name in ipairs{"MouseDown", "MouseUp"} do
    host.On(menu, name, function(button) note(name .. " " .. button) end)
end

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
elseif mode == "two" then
    local second = host.Form{Left = 400, Top = 0, Width = 200, Height = 150, Caption = "second form"}
    host.On(menu, "GroupUp", function()
        local present = false
        for _, w in ipairs(host.TopWindows()) do present = present or w.Text == "second form" end
        note("second form " .. (present and "present" or "gone"))
    end)
elseif mode == "modal" then
    local dialog = host.Form{Left = 400, Top = 0, Width = 200, Height = 150, Caption = "modal form"}
    dialog:Hide()
    local shown = false
    host.On(menu, "GroupUp", function()
        if shown then return end
        shown = true
        note("modal open")
        dialog:Show(1)
        note("modal closed")
    end)
elseif mode == "msgbox" then
    -- One box per style given, titled "Box 1", "Box 2", ...; each answer is logged.
    local i = 0
    for style in shotPath:gmatch("%d+") do
        i = i + 1
        note("answer " .. i .. " " .. host.MsgBox("Question " .. i, tonumber(style), "Box " .. i))
    end
end
host.Run()
note("done")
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
    void StartLive(const std::string& mode, const std::string& arg = "") {
        // A log of an earlier run in this test must not pass for this one's "ready".
        std::remove(Log().c_str());
        ASSERT_TRUE(live_.Start({TAVRIN_HOST_EXE, "--display", dir_ / "menu.lua", mode, Log(), arg},
                                Env(true), dir_ / "live-out.txt", dir_ / "live-err.txt"));
        ASSERT_TRUE(WaitForText(Log(), "ready", 20000)) << Read("live-err.txt");
        ASSERT_TRUE(WaitFor([&] { return Windows() >= 1; })) << "no real window appeared\n"
                                                             << Read("live-err.txt");
    }
    // Closes the form's real window as its close box would: the form unloads, host.Run()
    // returns, and the host ends with status 0 (no leak, no error).
    void CloseAndExpectCleanExit() {
        ASSERT_TRUE(x_.AskToClose(kCaption)) << "no window titled " << kCaption;
        EXPECT_TRUE(Logged("done"));
        EXPECT_EQ(live_.Wait(20000), 0) << Read("live-err.txt");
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
    CloseAndExpectCleanExit();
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
    CloseAndExpectCleanExit();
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
    CloseAndExpectCleanExit();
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
    CloseAndExpectCleanExit();
}

// The form behind a modal dialog is disabled: asking its window to close (its close box)
// does nothing, neither while the dialog is open nor once it has closed.
TEST_F(LiveMenu, DisabledFormBehindAModalDialogDoesNotClose) {
    StartLive("about");
    ASSERT_TRUE(Logged("about open"));
    ASSERT_TRUE(WaitFor([&] { return Windows() == 2; })) << Windows();
    ASSERT_TRUE(x_.AskToClose(kCaption));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Windows(), 2u) << "the form behind the dialog closed";
    const plat::RECT about{(kScreenW - 400) / 2, (kScreenH - 230) / 2, (kScreenW + 400) / 2,
                           (kScreenH + 230) / 2};
    ASSERT_TRUE(Click(about.left + 20, about.top + 215)); // the dialog's background
    ASSERT_TRUE(Logged("about closed"));
    ASSERT_TRUE(Click(130, 131));
    EXPECT_TRUE(Logged("GroupDown files")) << "the form closed once the dialog had gone";
    CloseAndExpectCleanExit();
}

// The real keyboard, once the window has the focus (which a window manager gives on a
// click): virtual-key codes with the shift state, and the typed characters.
TEST_F(LiveMenu, RealKeysReachTheFocusedControl) {
    StartLive("live");
    ASSERT_TRUE(x_.Focus(kCaption));
    ASSERT_TRUE(Click(130, 41)); // a header: the control takes the focus
    ASSERT_TRUE(Logged("GroupClick tasks"));
    const struct {
        std::vector<std::string> xdotool;
        std::vector<std::string> lines;
    } cases[] = {
        {{"key", "a"}, {"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}},
        {{"keydown", "shift", "key", "a"}, {"KeyDown 16 1", "KeyDown 65 1", "KeyPress 65", "KeyUp 65 1"}},
        {{"keyup", "shift"}, {"KeyUp 16 0"}},
        {{"key", "Return"}, {"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}},
        {{"key", "F5"}, {"KeyDown 116 0", "KeyUp 116 0"}},
        {{"key", "comma"}, {"KeyDown 188 0", "KeyPress 44", "KeyUp 188 0"}},
        {{"key", "BackSpace"}, {"KeyDown 8 0", "KeyPress 8", "KeyUp 8 0"}},
        {{"keydown", "ctrl", "key", "a", "keyup", "ctrl"},
         {"KeyDown 17 2", "KeyDown 65 2", "KeyPress 1", "KeyUp 65 2", "KeyUp 17 0"}},
    };
    for (const auto& c : cases) {
        const size_t before = Read("log.txt").size();
        ASSERT_TRUE(x_.Xdotool(c.xdotool)) << c.xdotool[1];
        std::string expected;
        for (const std::string& line : c.lines)
            expected += line + "\n";
        EXPECT_TRUE(Logged(c.lines.back())) << c.xdotool[1];
        EXPECT_EQ(Read("log.txt").substr(before), expected) << c.xdotool[1];
    }
    CloseAndExpectCleanExit();
}

// The middle button presses a header like the others, and reaches the control's own press
// and release events where no header or item is hit.
TEST_F(LiveMenu, MiddleButtonPressesLikeTheOthers) {
    StartLive("live");
    ASSERT_TRUE(Click(130, 131, 2));
    EXPECT_TRUE(Logged("GroupDown files"));
    EXPECT_TRUE(Logged("GroupCollapse files"));
    CloseAndExpectCleanExit();
}

// A script's message box is a real one: Return answers its default button, Escape its
// Cancel button (its default where it has none), and the script gets that answer. Input
// given to the form behind it meanwhile is not delivered.
TEST_F(LiveMenu, MessageBoxesAreRealAndReturnTheButtonChosen) {
    const struct {
        int style;
        const char* key;
        int answer;
    } cases[] = {
        {3 + 32, "Return", 6},       // Yes, No, Cancel: Yes
        {3 + 256, "Return", 7},      // the second button: No
        {3 + 512, "Return", 2},      // the third: Cancel
        {3, "Escape", 2},            // Escape: Cancel
        {4 + 48, "Escape", 6},       // Yes, No: no Cancel, so the default
        {2 + 256, "Return", 4},      // Abort, Retry, Ignore: Retry
        {5 + 256 + 16, "Escape", 2}, // Retry, Cancel
        {64, "Escape", 1},           // OK only
    };
    std::string styles;
    for (const auto& c : cases)
        styles += std::to_string(c.style) + ",";
    StartLive("msgbox", styles);
    int i = 0;
    for (const auto& c : cases) {
        const std::string title = "Box " + std::to_string(++i);
        ASSERT_TRUE(WaitFor([&] { return x_.Focus(title); })) << "no window titled " << title << "\n" << Read("live-err.txt") << Read("log.txt");
        if (i == 1) {
            ASSERT_TRUE(Click(130, 41)); // the first header, beside the box
        }
        ASSERT_TRUE(x_.Xdotool({"key", c.key}));
        EXPECT_TRUE(Logged("answer " + std::to_string(i) + " " + std::to_string(c.answer)))
            << "style " << c.style << ", " << c.key;
    }
    // The click on the header while the first box was open went nowhere.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Read("log.txt").find("GroupDown"), std::string::npos) << Read("log.txt");
    ASSERT_TRUE(Click(130, 41));
    EXPECT_TRUE(Logged("GroupDown tasks"));
    CloseAndExpectCleanExit();
}

// The form behind a message box takes no close request meanwhile: answering the box does
// not end the program.
TEST_F(LiveMenu, FormBehindAMessageBoxDoesNotClose) {
    StartLive("msgbox", "3,");
    ASSERT_TRUE(WaitFor([&] { return x_.Focus("Box 1"); })) << Read("live-err.txt");
    ASSERT_TRUE(x_.AskToClose(kCaption));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(x_.Focus("Box 1"));
    ASSERT_TRUE(x_.Xdotool({"key", "Return"}));
    ASSERT_TRUE(Logged("answer 1 6"));
    ASSERT_TRUE(Click(130, 41));
    EXPECT_TRUE(Logged("GroupDown tasks")) << "the form closed once the box was answered";
    CloseAndExpectCleanExit();
}

// Closing one form's window unloads that form while the other keeps running; closing the
// last one ends host.Run().
TEST_F(LiveMenu, ClosingAFormsWindowUnloadsTheForm) {
    StartLive("two");
    ASSERT_TRUE(WaitFor([&] { return Windows() == 2; })) << Windows();
    ASSERT_TRUE(Click(130, 41));
    ASSERT_TRUE(Logged("second form present"));
    ASSERT_TRUE(x_.AskToClose("second form"));
    EXPECT_TRUE(WaitFor([&] { return Windows() == 1; })) << Windows();
    ASSERT_TRUE(Click(130, 41)); // the platform's window of the form is gone, not hidden
    EXPECT_TRUE(Logged("second form gone"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(live_.Wait(0), -1) << "the host ended with a form still open";
    EXPECT_EQ(Read("log.txt").find("done"), std::string::npos);
    CloseAndExpectCleanExit();
}

// A form shown modally from an event handler closes by its window's close box, which ends
// its modal loop; the form behind it then takes input again.
TEST_F(LiveMenu, ClosingAModalFormsWindowEndsItsModalLoop) {
    StartLive("modal");
    ASSERT_TRUE(Click(130, 41));
    ASSERT_TRUE(Logged("modal open"));
    ASSERT_TRUE(WaitFor([&] { return Windows() == 2; })) << Windows();
    ASSERT_TRUE(x_.AskToClose("modal form"));
    EXPECT_TRUE(Logged("modal closed"));
    EXPECT_TRUE(WaitFor([&] { return Windows() == 1; })) << Windows();
    ASSERT_TRUE(Logged("GroupCollapse tasks")); // the press that showed the form
    ASSERT_TRUE(Click(130, 41));
    EXPECT_TRUE(Logged("GroupExpand tasks"));
    CloseAndExpectCleanExit();
}

// Ctrl+C in a terminal, kill and timeout end the live host as they end other programs.
TEST_F(LiveMenu, InterruptAndTerminateEndTheLiveHost) {
    for (int sig : {SIGINT, SIGTERM}) {
        StartLive("live");
        ASSERT_EQ(kill(live_.Pid(), sig), 0);
        EXPECT_EQ(live_.Wait(10000), 128 + sig) << "signal " << sig << "\n" << Read("live-err.txt");
    }
}

// An idle host sleeps: over some seconds with the pointer away from the menu it hardly
// wakes; resting on a header (the leave watch's 1 ms timer and the tool tip's timers
// running) it wakes no more often than the real clock's timer grid (16 ms) allows. Its CPU
// time stays under 1.5 % of a core in an optimized build; the sanitizers' instrumented
// build is several times slower, so there the bound only catches a busy loop.
TEST_F(LiveMenu, IdleHostSleepsUntilTheNextEventOrTick) {
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    constexpr double kCpuLimit = 1.5;
#else
    constexpr double kCpuLimit = 15.0;
#endif
    StartLive("live");
    const std::string proc = "/proc/" + std::to_string(live_.Pid());
    struct Use {
        double cpuMs = 0;
        double wakeups = 0;
    };
    auto now = [&] {
        Use use;
        // /proc/PID/stat: after the command's closing parenthesis come the state (field 3)
        // ... utime (14) and stime (15), in clock ticks.
        const std::string stat = testsupport::ReadFileBytes(proc + "/stat");
        std::istringstream in(stat.substr(stat.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int n = 3; n <= 15 && in >> field; ++n)
            if (n >= 14) ticks += std::stod(field);
        use.cpuMs = ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
        // Every sleep that ends is a voluntary context switch.
        const std::string status = testsupport::ReadFileBytes(proc + "/status");
        const size_t at = status.find("\nvoluntary_ctxt_switches:");
        if (at != std::string::npos) use.wakeups = std::stod(status.substr(at + 26));
        return use;
    };
    struct Idle {
        double cpuPercent, wakeupsPerSecond;
    };
    auto measure = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000)); // settle
        const Use start = now();
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(4000));
        const Use end = now();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        return Idle{100.0 * (end.cpuMs - start.cpuMs) / ms,
                    (end.wakeups - start.wakeups) * 1000.0 / ms};
    };
    ASSERT_TRUE(Move(600, 600));
    const Idle away = measure();
    ASSERT_TRUE(Move(130, 41));
    ASSERT_TRUE(Logged("GroupEnter tasks"));
    const Idle resting = measure();
    std::printf("idle: pointer away %.2f %% CPU, %.1f wake-ups/s; resting on a header %.2f %% "
                "CPU, %.1f wake-ups/s\n",
                away.cpuPercent, away.wakeupsPerSecond, resting.cpuPercent,
                resting.wakeupsPerSecond);
    EXPECT_LT(away.wakeupsPerSecond, 5.0);
    EXPECT_LT(resting.wakeupsPerSecond, 1000.0 / 16 + 5);
    EXPECT_LT(away.cpuPercent, kCpuLimit);
    EXPECT_LT(resting.cpuPercent, kCpuLimit);
    CloseAndExpectCleanExit();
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

// host.Wait and host.Run pump on the display without a modal form: the modal handler is
// asked only by the loops of modal forms, which still get it there.
TEST(DisplayOption, TheModalHandlerAnswersModalFormsAndNotWaits) {
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir / "modal.lua", R"lua(
        local asked = {}
        local dialog = host.Form{Width = 100, Height = 100, Caption = "Dialog"}
        dialog:Hide()
        host.OnModal(function(form)
            asked[#asked + 1] = form.Caption
            dialog:Close()
        end)
        host.Wait(100)
        assert(#asked == 0, "a wait asked the handler")
        dialog:Show(1)
        assert(table.concat(asked, ",") == "Dialog", table.concat(asked, ","))
        print("answered")
    )lua");
    Background run;
    ASSERT_TRUE(run.Start({TAVRIN_HOST_EXE, "--display", dir / "modal.lua"},
                          {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=offscreen",
                           "LSAN_OPTIONS=suppressions=" TAVRIN_LSAN_SUPPRESSIONS},
                          dir / "out.txt", dir / "err.txt"));
    EXPECT_EQ(run.Wait(30000), 0) << testsupport::ReadFileBytes(dir / "err.txt");
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "out.txt"), "answered\n");
}

// A $DISPLAY that no server answers is no display either: the host says so and exits with 2
// instead of running the script on no screen (and its message loop for ever).
TEST(DisplayOption, AnUnreachableDisplayIsNoDisplay) {
    testsupport::TempDir dir;
    testsupport::WriteFileBytes(dir / "form.lua", "host.Form{Width = 100, Height = 100}\n");
    Background run;
    ASSERT_TRUE(run.Start({TAVRIN_HOST_EXE, "--display", dir / "form.lua"},
                          {"DISPLAY=:9999", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                           "LSAN_OPTIONS=suppressions=" TAVRIN_LSAN_SUPPRESSIONS},
                          dir / "out.txt", dir / "err.txt"));
    EXPECT_EQ(run.Wait(30000), 2);
    EXPECT_NE(testsupport::ReadFileBytes(dir / "err.txt").find("cannot be opened"),
              std::string::npos)
        << testsupport::ReadFileBytes(dir / "err.txt");
}

} // namespace
} // namespace displaytest
