// Forms, host-side child controls, looking at the screen, and saving forms.

#include "script_runner.h"

#include "automation/picture.h"
#include "gdi/picture_decode.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using hosttest::Describe;
using hosttest::ScriptRunner;

// Reading Font on a form created with neither FontName nor FontSize raises error 438 instead of
// returning nil. The read sits inside a function because the property access itself raises, and
// pcall needs something to call.
TEST(HostForms, FormOffersItsFontOnlyWhenGivenOne) {
    ScriptRunner runner;
    // The script checks itself: a failed assert ends it with a non-zero status, and that status is
    // all the C++ side looks at.
    auto r = runner.RunScript(R"lua(
        local with = host.Form{FontName = "Tahoma", FontSize = 9.75}
        assert(with.Font.Name == "Tahoma" and with.Font.Size == 9.75)
        local without = host.Form{}
        local ok, e = pcall(function() return without.Font end)
        assert(not ok and e.Number == 438, tostring(e))
        local f = host.NewFont{Name = "DejaVu Sans", Size = 12}
        with.Font = f
        assert(with.Font == f, "a font is put by reference")
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
}

// The client area starts at (Left, Top); a child shows its colour there and in the form's
// screenshot, with its frame around it.
TEST(HostForms, ScreenshotsAndPixelsShowWhatIsOnTheScreen) {
    // The child sits at (10, 20) in a form at (40, 30), so its corner, a frame pixel, is at (50,
    // 50) on the screen, and the point 5 pixels further in each way is inside the fill. Both
    // screenshots are taken before the child is hidden, so the files must still show it.
    ScriptRunner runner;
    auto r = runner.RunScript(R"lua(
        local form = host.Form{Left = 40, Top = 30, Width = 120, Height = 80}
        local child = host.NewChild(form, "box", 10, 20, 30, 25)
        child.BackColor = 0x3366CC
        assert(host.Pixel(40 + 10 + 5, 30 + 20 + 5) == 0x3366CC)
        assert(host.Pixel(40 + 10, 30 + 20) == 0x808080, "the frame")
        assert(host.Pixel(-1, 5) == nil)
        assert(host.Screenshot("form.png", form) == "form.png")
        host.Screenshot("screen.png")
        child.Visible = false
        assert(host.Pixel(40 + 10 + 5, 30 + 20 + 5) ~= 0x3366CC)
        local ok, e = pcall(host.Screenshot, "no/such/folder/x.png", form)
        assert(not ok and e.Number == 75, tostring(e))
    )lua");
    // The checks below read files that the script writes, so a failed script ends the test here.
    ASSERT_EQ(r.status, 0) << Describe(r);

    // The form's picture has the size of the form, 120 x 80, and counts from its client corner:
    // the inner point is (10 + 5, 20 + 5) = (15, 25), with no 40 or 30 added.
    hosttest::ExpectPixels(runner.Dir() / "form.png", 120, 80,
                           {{15, 25, 0x3366CC, "the child"}, {10, 20, 0x808080, "its frame"}});
    // (5, 5) lies left of and above the child, so a picture filled with the child's colour
    // throughout would fail here.
    EXPECT_NE(plat::LoadPicture(runner.Dir() / "form.png")->Pixel(5, 5), 0x3366CCu);
    // Without a form argument the picture is the whole screen, and the same inner point is at (40
    // + 10 + 5, 30 + 20 + 5) = (55, 55).
    hosttest::ExpectPixels(runner.Dir() / "screen.png", 1024, 768,
                           {{55, 55, 0x3366CC, "the child on the screen"}});
}

// Closing a form makes Control and Add fail, but the script's handle stays good: Show loads the
// form again and children can be added. The form is saved before it is closed.
TEST(HostForms, FormsAreSavedLoadedAndClosed) {
    ScriptRunner runner;
    // A loaded form takes its size from the file and its position from the table. Both read back
    // in twips, 15 to a pixel: 200 x 150 gives 3000 x 2250, and (300, 5) gives (4500, 75).
    auto r = runner.RunScript(R"lua(
        local form = host.Form{Left = 10, Top = 10, Width = 200, Height = 150, Caption = "Demo"}
        form:Save("form.txt")
        assert(form:Close() == true)
        local ok, e = pcall(function() return form:Control("nothing") end)
        assert(not ok and tostring(e):find("no control named 'nothing'"))
        ok, e = pcall(function() return form:Add("Any.Class", "x") end)
        assert(not ok and tostring(e):find("the form is closed"))
        form:Show()                    -- loaded again by name: it unloads when the script ends
        assert(form.Visible == true)
        host.NewChild(form, "box", 0, 0, 10, 10)

        local loaded = host.LoadForm("form.txt", {Left = 300, Top = 5})
        assert(loaded.Caption == "Demo" and loaded.Width == 3000 and loaded.Height == 2250)
        assert(loaded.Left == 4500 and loaded.Top == 75, "pixels given, twips read")
        ok, e = pcall(host.LoadForm, "missing.txt")
        assert(not ok and e.Number == 53, tostring(e))
        ok, e = pcall(function() return loaded:Add("No.Such", "x") end)
        assert(not ok and e.Number == 429, tostring(e))
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
    EXPECT_NE(testsupport::ReadFileBytes(runner.Dir() / "form.txt").find("Caption"),
              std::string::npos);
}

// A form that has closed and that the script no longer holds is dropped: many create and
// close cycles leave the host's memory as it was (the growth of a kept form each time
// would be megabytes). Freed memory is reused at once (no sanitizer quarantine), so that
// the resident set shows what is kept; what the first cycles make once is not counted.
TEST(HostForms, ClosedFormsTheScriptDropsAreNotKept) {
    // The value is copied into a string before setenv runs, because the pointer from getenv need
    // not stay valid afterwards.
    const char* old = getenv("ASAN_OPTIONS");
    const std::string saved = old ? old : "";
    // A sanitizer reads its options when a program starts, so this has to be set before the script
    // is run. Options already there are kept, with a colon between: "a=1" becomes
    // "a=1:quarantine_size_mb=0".
    setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
    ScriptRunner runner;
    // The second number of statm is the resident size in pages, counted here as 4096 bytes each.
    // The limit allows 1000 bytes a cycle on average. Each cycle collects garbage, since a form's
    // handle is let go only when Lua collects it.
    auto r = runner.RunScript(R"lua(
        local function resident()
            local f = assert(io.open("/proc/self/statm"))
            local _, pages = f:read("n", "n")
            f:close()
            return pages * 4096
        end
        local function cycles(n)
            for _ = 1, n do
                local form = host.Form{Width = 60, Height = 40, Caption = "cycle"}
                assert(form:Close() == true)
                form = nil
                collectgarbage()
            end
        end
        cycles(1200) -- what the first cycles make once (caches, a sanitizer's stacks)
        local before = resident()
        cycles(1000)
        local grown = resident() - before
        assert(grown < 1000000, "grew by " .. grown .. " bytes in 1000 cycles")
        local kept = host.Form{Caption = "kept"} -- a form the script holds stays usable
        assert(kept:Close() == true)
        collectgarbage()
        host.Form{}
        kept:Show()
        assert(kept.Visible == true)
    )lua");
    // The old value is put back before the result is checked. A variable that was not set is
    // removed again, not left empty; `old` is only compared with null here, never read.
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
    if (!old) unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(r.status, 0) << Describe(r);
}

TEST(HostForms, DamagedFormFileIsAnErrorWithItsLine) {
    ScriptRunner runner;
    // The form's block is begun and never ended.
    testsupport::WriteFileBytes(runner.Dir() / "bad.txt", "VERSION 1.0\nBegin Tavrin.Form F\n");
    auto r = runner.RunScript(R"lua(
        local ok, e = pcall(host.LoadForm, "bad.txt")
        assert(not ok and e.Number == 321 and e.Description:find("Line"), tostring(e))
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
}

TEST(HostInput, BadInputArgumentsAreErrors) {
    // The texts are searched for as plain strings, since the hyphen in "32-bit integer" would be
    // special in a Lua pattern. The valid calls after the loop, among them a two-byte character
    // for KeyPress, show that input still works after the errors.
    ScriptRunner runner;
    auto r = runner.RunScript(R"lua(
        local cases = {
            {host.MouseDown, {"left-ish"}, "\"left\", \"right\" or \"middle\""},
            {host.MouseMove, {1.5, 2}, "32-bit integer"},
            {host.KeyPress, {""}, "empty"},
            {host.KeyPress, {"\xff"}, "UTF-8"},
            {host.KeyPress, {"\xc0\x80"}, "UTF-8"},     -- an overlong form of 0
            {host.KeyPress, {"\xed\xa0\x80"}, "UTF-8"}, -- a surrogate
            {host.MsgBox, {"text", 7}, "style"},
            {host.Wait, {-1}, "negative"},
        }
        for i, case in ipairs(cases) do
            local ok, e = pcall(case[1], table.unpack(case[2]))
            assert(not ok and tostring(e):find(case[3], 1, true), "case " .. i .. ": " .. tostring(e))
        end
        host.MouseMove(5, 5); host.MouseDown("right"); host.MouseUp("right")
        host.KeyDown(65); host.KeyPress("ä"); host.KeyUp(65); host.Wheel(-120)
        host.Wait(600)
        assert(host.Pointer() == 0 and host.DoEvents() == 0)
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
}

// Headless, a script's message box is recorded and answered with its default button.
TEST(HostMessages, MsgBoxReturnsTheDefaultButtonHeadless) {
    ScriptRunner runner;
    // The style is recorded as given, 3 + 32 + 256 = 291. A call with the text alone is recorded
    // with style 0 and the title "tavrin-host".
    auto r = runner.RunScript(R"lua(
        assert(host.MsgBox("Save?", 3 + 32 + 256, "Question") == 7) -- No, the second button
        assert(host.MsgBox("Done") == 1)
        local boxes = host.MessageBoxes()
        assert(#boxes == 2 and boxes[1].Text == "Save?" and boxes[1].Title == "Question")
        assert(boxes[1].Style == 291 and boxes[2].Style == 0 and boxes[2].Title == "tavrin-host")
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
}

// Names are found whatever their case, and HKCU stands for HKEY_CURRENT_USER. A value or key that
// is not there reads as nil, while an unknown root is an error. 0xFFFFFFFF must come back
// unsigned, not as -1.
TEST(HostRegistry, ValuesRoundTripThroughTheRegistryFile) {
    ScriptRunner runner;
    auto r = runner.RunScript(R"lua(
        local key = "HKEY_CURRENT_USER\\Software\\Tavrin"
        host.RegSet(key, "ErrorLog", "C:\\Logs")
        host.RegSet(key, "Count", 7)
        host.RegSet("HKCU\\Software\\Tavrin\\Sub", "Big", 0xFFFFFFFF, "REG_DWORD")
        host.RegSet(key, "Seven", 7, "REG_SZ")
        assert(host.RegGet(key, "errorlog") == "C:\\Logs")
        assert(host.RegGet(key, "Count") == 7 and math.type(host.RegGet(key, "Count")) == "integer")
        assert(host.RegGet(key .. "\\Sub", "Big") == 0xFFFFFFFF)
        assert(host.RegGet(key, "Seven") == "7")
        assert(host.RegGet(key, "Absent") == nil and host.RegGet(key .. "\\None", "x") == nil)
        assert(host.RegDelete(key, "Count") == true and host.RegGet(key, "Count") == nil)
        assert(host.RegDelete(key .. "\\Sub") == true and host.RegGet(key .. "\\Sub", "Big") == nil)
        local ok, e = pcall(host.RegGet, "HKEY_NOWHERE\\X", "y")
        assert(not ok and tostring(e):find("unknown registry root"))
        ok, e = pcall(host.RegSet, key, "Bad", "text", "REG_DWORD")
        assert(not ok and tostring(e):find("32-bit integer", 1, true), tostring(e))
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
    // The file is read once the script has ended, so it shows what was kept. The search minds
    // case: "ErrorLog" must stand as it was written, though the script also read it as "errorlog",
    // and the deleted "Count" must be gone.
    std::string file = testsupport::ReadFileBytes(runner.Registry());
    EXPECT_NE(file.find("ErrorLog"), std::string::npos) << file;
    EXPECT_EQ(file.find("Count"), std::string::npos) << file;
}
