// Modal dialogs as a script drives them: host.OnModal, host.TopWindows, host.ScreenSize,
// and the shell's launches (host.Launches, --no-launch).

#include "script_runner.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

#ifdef TAVRIN_LIBRARY

using hosttest::Describe;
using hosttest::RunResult;

namespace {

// A form "Main" with a menu of one group; helpers that find the About dialog and click it.
constexpr const char* kPrelude = R"lua(
    local form = host.Form{Left = 0, Top = 0, Width = 300, Height = 400, Caption = "Main",
                           FontName = "Tahoma", FontSize = 8}
    local menu = form:Add("TavrinSideMenu.xpSideMenu", "menu", 10, 10, 258, 364)
    menu.Groups:Add("Files", "files")
    menu.Groups(1).Items:Add("Open", "open")
    local function window(text)
        for _, w in ipairs(host.TopWindows()) do
            if w.Text == text then return w end
        end
    end
    -- A click at a point of the dialog (its client pixels).
    local function clickAbout(x, y)
        local about = assert(window("Tavrin About"), "no About dialog")
        host.Click(about.Left + x, about.Top + y)
    end
    local function groupEvents()
        local found = {}
        for _, e in ipairs(host.Events()) do
            if e:find("^Group") or e:find("^Item") then found[#found + 1] = e end
        end
        return table.concat(found, " ")
    end
)lua";

// Scripts given to Run can use the prelude's form, menu and helpers. A test that calls runner_
// itself has to put kPrelude in front of its script.
class ModalHost : public hosttest::LibraryHost {
  protected:
    ModalHost() : LibraryHost(kPrelude) {}
};

// The click on the header is tried first without a dialog. Only because it raises events there
// does the silence during the dialog prove that the menu was blocked, and not that the point was
// wrong.
TEST_F(ModalHost, EachCallersAboutDialogIsModalCentredAndClosedByABackgroundClick) {
    // The handler leaves the dialog open on its first call, so a second call shows that neither
    // the header click nor the wheel closed it. Centred on 1024 x 768, the 400 x 230 dialog starts
    // at (312, 269), well clear of the header at (60, 40); the background click at (390, 215)
    // lands on (702, 484). What the handler sees is stored and checked after the call returns,
    // when Main must be enabled again.
    Run(R"lua(
        local vs = form:Add("TavrinSideMenu.xpVScroll", "vs", 280, 10, 17, 200)
        local qi = host.CreateObject("TavrinSideMenu.QI")
        local sw, sh = host.ScreenSize()
        assert(sw == 1024 and sh == 768, sw .. " x " .. sh)

        -- The header click that the tests below expect the menu not to get.
        host.Click(60, 40)
        host.Wait(2000)
        assert(groupEvents() ~= "", "the click reaches the menu's header")
        host.MouseMove(600, 700)
        host.Wait(100)

        local callers = {{"menu", function() menu:About() end},
                         {"scroll bar", function() vs:About() end},
                         {"QI", function() qi:About() end}}
        for _, caller in ipairs(callers) do
            local name, show = caller[1], caller[2]
            local calls, seen, main, caption = 0
            host.ClearEvents()
            host.OnModal(function(dialog)
                calls = calls + 1
                if calls == 1 then
                    caption = dialog.Caption
                    seen = host.TopWindows()[1]
                    main = window("Main")
                    host.Click(60, 40) -- the menu's header, behind the dialog
                    host.Wheel(-120)
                    host.Wait(500)
                elseif calls == 2 then
                    assert(window("Tavrin About"), name .. ": the dialog is still open")
                    clickAbout(390, 215) -- the background
                end
            end)
            show()
            host.OnModal(nil)
            assert(calls == 2, name .. ": the handler ran " .. calls .. " times")
            assert(caption == "Tavrin About", name .. ": the handler got " .. tostring(caption))
            assert(seen.Text == "Tavrin About" and seen.Modal and seen.Visible and seen.Enabled,
                   name .. ": the topmost window is not the modal dialog")
            assert(seen.Width == 400 and seen.Height == 230, name .. ": " .. seen.Width .. " x " .. seen.Height)
            assert(seen.Left == (sw - 400) / 2 and seen.Top == (sh - 230) / 2,
                   name .. ": at " .. seen.Left .. ", " .. seen.Top)
            assert(main and not main.Enabled and not main.Modal and main.Visible, name .. ": Main enabled")
            assert(groupEvents() == "", name .. ": the menu got " .. groupEvents())
            assert(window("Tavrin About") == nil, name .. ": the dialog is still there")
            assert(window("Main").Enabled, name .. ": Main stays disabled")
        end

        -- Afterwards the menu takes input again.
        host.Click(60, 40)
        host.Wait(2000)
        assert(groupEvents():find("GroupClick"), groupEvents())
    )lua");
}

TEST_F(ModalHost, F1IsRecordedWithTheHelpProgramAndNothingStarts) {
    Run(R"lua(
        host.RegSet("HKEY_CURRENT_USER\\Software\\Tavrin", "ApplicationsPath", "C:\\Tools")
        host.ClearLaunches()
        local calls = 0
        host.OnModal(function()
            calls = calls + 1
            if calls == 1 then
                host.KeyDown(112); host.KeyUp(112)
            elseif calls == 2 then
                clickAbout(390, 215)
            end
        end)
        menu:About()
        local l = host.Launches()
        assert(#l == 1, #l .. " launches")
        assert(l[1].File == "C:\\Tools\\TavrinHelp\\TavrinHelp.exe", l[1].File)
        assert(l[1].Parameters == "/TavrinSideMenu", l[1].Parameters)
        assert(l[1].Directory == "C:\\Tools\\TavrinHelp\\", l[1].Directory)
        assert(l[1].Show == 3, l[1].Show)
        host.ClearLaunches()
        assert(#host.Launches() == 0)
    )lua");
}

TEST_F(ModalHost, AnErrorInTheHandlerClosesTheDialogAndIsRaisedByTheCallThatShowedIt) {
    // The script is meant to fail at its end, so the result is taken from the runner and checked
    // here. kPrelude is a plain character pointer, so the other part has to be a std::string for
    // the two to be joined.
    RunResult r = runner_.RunScript(kPrelude + std::string(R"lua(
        local calls = 0
        host.OnModal(function(dialog)
            calls = calls + 1
            error("no answer for " .. dialog.Caption)
        end)
        local ok, e = pcall(function() menu:About() end)
        assert(not ok, "menu:About() returned")
        e = tostring(e)
        assert(e:find("in the OnModal handler", 1, true), e)
        assert(e:find("no answer for Tavrin About", 1, true), e)
        assert(e:find("stack traceback", 1, true), e)
        assert(calls == 1, calls)
        assert(window("Tavrin About") == nil, "the dialog is still there")
        assert(window("Main").Enabled)
        print("caught")

        -- Not caught, it ends the script with the traceback.
        host.OnModal(function() local answer = nil; return answer.Text end)
        menu:About()
        print("not reached")
    )lua"));
    // Status 1 with "caught" as the only output places the failure: the first error was caught by
    // pcall, and the second ended the script before "not reached" was printed.
    EXPECT_EQ(r.status, 1) << Describe(r);
    EXPECT_EQ(r.out, "caught\n") << Describe(r);
    EXPECT_NE(r.err.find("in the OnModal handler: "), std::string::npos) << Describe(r);
    // This is Lua's own message for the second handler, which reads a field of nil, so the cause
    // comes through along with the place it was raised.
    EXPECT_NE(r.err.find("attempt to index a nil value"), std::string::npos) << Describe(r);
    EXPECT_NE(r.err.find("stack traceback"), std::string::npos) << Describe(r);
}

// A handler's error travels through the host to the call that set it off: menu:About() for the
// modal handler, host.Click() for the event. In both cases the table must turn into "Run-time
// error 5: no answer", not into text that only says it was a table.
TEST_F(ModalHost, ErrorTablesKeepTheirNumberAndDescriptionWhereverTheyAreRaised) {
    // The second case removes the modal handler first, so that the error can come only from the
    // GroupClick handler.
    RunResult r = runner_.RunScript(kPrelude + std::string(R"lua(
        local cases = {
            {"OnModal", function()
                host.OnModal(function() error({Number = 5, Description = "no answer"}) end)
                menu:About()
            end},
            {"event", function()
                host.OnModal(nil)
                host.On(menu, "GroupClick", function() error({Number = 5, Description = "no answer"}) end)
                host.Click(60, 40)
            end},
        }
        for _, c in ipairs(cases) do
            local ok, e = pcall(c[2])
            e = tostring(e)
            assert(not ok, c[1] .. ": no error")
            assert(e:find("Run-time error 5: no answer", 1, true), c[1] .. ": " .. e)
        end
        print("caught")
        error({Number = 91, Description = "not set"})
    )lua"));
    EXPECT_EQ(r.status, 1) << Describe(r);
    EXPECT_EQ(r.out, "caught\n") << Describe(r);
    // An error table that nobody catches is reported in the same form, with the host's name in
    // front.
    EXPECT_NE(r.err.find("tavrin-host: Run-time error 91: not set"), std::string::npos) << Describe(r);
}

// Modal loops nest. The first handler call, for the About dialog, shows Other modally; the second
// comes from Other's own loop and closes it; Show then returns inside the first call, and a later
// call closes the About dialog.
TEST_F(ModalHost, AFormShownModallyInsideTheAboutDialogTakesInputAndTheDialogWaits) {
    // Both menus lie at the same place, so the click at (60, 40) fits either one. The key "second"
    // in the event tells that Other's menu got it, as Main's group has the key "files". The About
    // dialog's state is compared with false itself, since nil would mean that the handler never
    // got that far.
    Run(R"lua(
        -- Made before the dialog, so that the dialog's loop disables it.
        local other = host.Form{Left = 0, Top = 0, Width = 300, Height = 400, Caption = "Other",
                                FontName = "Tahoma", FontSize = 8}
        local m2 = other:Add("TavrinSideMenu.xpSideMenu", "m2", 10, 10, 258, 364)
        m2.Groups:Add("Second", "second")
        other:Hide()
        local seen, calls = {}, 0
        host.OnModal(function(dialog)
            calls = calls + 1
            if dialog.Caption == "Other" then
                local top = host.TopWindows()[1]
                seen.top = top.Text .. (top.Enabled and " enabled" or " disabled")
                seen.about = window("Tavrin About").Enabled
                host.ClearEvents()
                host.Click(60, 40) -- where both menus lie, Other in front
                host.Wait(2000)
                seen.events = groupEvents()
                other:Close()
            elseif calls == 1 then
                other:Show(1)
                seen.aboutAfter = window("Tavrin About").Enabled
            else
                clickAbout(390, 215)
            end
        end)
        menu:About()
        assert(seen.top == "Other enabled", tostring(seen.top))
        assert(seen.about == false, "the About dialog takes input under Other")
        assert(seen.events:find("GroupClick(1,\"second\")", 1, true), seen.events)
        assert(seen.aboutAfter, "the About dialog stays disabled")
        assert(window("Tavrin About") == nil and window("Main").Enabled)
    )lua");
}

// The dialog opens from a Scroll event, so the whole dialog, its closing click included, runs
// inside the second host.MouseMove, while the bar is still being dragged.
TEST_F(ModalHost, TheAboutDialogOpenedInAThumbDragTakesTheClicksAndTheDragEnds) {
    // The `opened` flag keeps further Scroll events from opening the dialog again. The last move,
    // to y = 150, would change the value if the bar still held the thumb; an unchanged value shows
    // that the dialog ended the drag.
    Run(R"lua(
        local vs = form:Add("TavrinSideMenu.xpVScroll", "vs", 280, 10, 17, 200)
        local opened = false
        host.On(vs, "Scroll", function()
            if not opened then opened = true; vs:About() end
        end)
        local calls, during = 0
        host.OnModal(function()
            calls = calls + 1
            host.ClearEvents()
            clickAbout(390, 215)
            during = table.concat(host.Events(), " ")
        end)
        host.MouseMove(288, 30); host.MouseDown(); host.MouseMove(288, 60)
        assert(opened and calls == 1, "the dialog was asked " .. calls .. " times")
        assert(during == "", "the bar got " .. during)
        assert(window("Tavrin About") == nil, "the click did not close the dialog")
        local value = vs.Value
        host.ClearEvents()
        host.MouseMove(288, 150); host.MouseUp(); host.Wait(200)
        assert(vs.Value == value, "the drag went on to " .. vs.Value)
    )lua");
}

// A modal loop with nothing left to act on it must end by itself, or a script without a handler
// would hang.
TEST_F(ModalHost, WithoutAnyoneToActEveryModalFormClosesAtOnce) {
    // The list holds false, not nil, because ipairs stops at the first nil. Only the second round
    // counts calls: one for the About dialog and one for Other, which makes 2. A handler that does
    // nothing is therefore asked once for each form before the form is closed.
    Run(R"lua(
        local other = host.Form{Left = 400, Top = 0, Width = 200, Height = 100, Caption = "Other"}
        other:Hide()
        local calls = 0
        for _, handler in ipairs({false, true}) do
            -- No handler, then one that does nothing: the loop gives up, the form goes.
            host.OnModal(handler and function() calls = calls + 1 end or nil)
            menu:About()
            assert(window("Tavrin About") == nil, "the About dialog stayed")
            other:Show(1)
            assert(window("Other") == nil, "the other form stayed")
            assert(window("Main").Enabled)
        end
        assert(calls == 2, calls)
        local ok, e = pcall(host.OnModal, 5)
        assert(not ok and e:find("function or nil expected"), e)
    )lua");
}

TEST_F(ModalHost, LaunchesStartUnlessNoLaunchIsGiven) {
    const std::filesystem::path dir = runner_.Dir().path();
    // The folders below "apps" are those the host adds to ApplicationsPath when it looks for the
    // help program.
    const std::filesystem::path program = dir / "apps/TavrinHelp/TavrinHelp.exe";
    std::filesystem::create_directories(program.parent_path());
    const std::filesystem::path started = dir / "started.txt";
    testsupport::WriteFileBytes(program, "#!/bin/sh\necho \"$1\" > '" + started.string() + "'\n");
    // Without the execute permission the script could not be started as a program.
    chmod(program.c_str(), 0755);
    // The script is stored as a file so that it can be run with arguments; arg[1] is the "apps"
    // folder. Its handler only presses F1 and never clicks, so the dialog closes because nobody
    // acts. The launch is recorded in both runs, with --no-launch and without.
    testsupport::WriteFileBytes(dir / "f1.lua", std::string(kPrelude) + R"lua(
        host.RegSet("HKEY_CURRENT_USER\\Software\\Tavrin", "ApplicationsPath", arg[1])
        local calls = 0
        host.OnModal(function()
            calls = calls + 1
            if calls == 1 then host.KeyDown(112); host.KeyUp(112) end
        end)
        menu:About()
        assert(#host.Launches() == 1)
    )lua");
    // The help program runs on its own and may write its file after the host has ended, so this
    // looks for the file up to 500 times, 10 ms apart, about five seconds in all.
    auto startedText = [&] {
        for (int i = 0; i < 500 && !std::filesystem::exists(started); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return testsupport::ReadFileBytes(started);
    };

    // The run without launches has to come first: a started.txt left by the other run would look
    // like a launch here.
    RunResult quiet = runner_.Run({"--no-launch", (dir / "f1.lua").string(), (dir / "apps").string()});
    ASSERT_EQ(quiet.status, 0) << Describe(quiet);
    // That nothing starts cannot be waited for, so a program started against the option gets 300
    // ms to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(started)) << "--no-launch started the help program";

    RunResult live = runner_.Run({(dir / "f1.lua").string(), (dir / "apps").string()});
    ASSERT_EQ(live.status, 0) << Describe(live);
    // The text is the launch's parameter as the program received it; echo adds the line end.
    EXPECT_EQ(startedText(), "/TavrinSideMenu\n");
}

} // namespace

#endif
