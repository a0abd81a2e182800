// The side menu control as a host sees it: registered in a fresh registry, created by its
// ProgID only and driven through late binding from Lua scripts.

#include "script_runner.h"

#include <gtest/gtest.h>

#ifdef TAVRIN_LIBRARY

using hosttest::Describe;
using hosttest::RunResult;

namespace {

// A form with one menu at (10, 10), 258 x 364 pixels.
constexpr const char* kPrelude = R"lua(
    local form = host.Form{Left = 0, Top = 0, Width = 300, Height = 400,
                           FontName = "Tahoma", FontSize = 8}
    local menu = form:Add("TavrinSideMenu.xpSideMenu", "menu", 10, 10, 258, 364)
)lua";

// The base class registers the library before each test and puts the prelude in front of scripts
// given to its Run, so they can use form and menu at once. Scripts given to runner_.RunScript get
// the same registry but no prelude.
class SideMenuHost : public hosttest::LibraryHost {
  protected:
    SideMenuHost() : LibraryHost(kPrelude) {}
};

} // namespace

TEST_F(SideMenuHost, RegistrationMakesTheProgIdCreatableAndUnregistrationTakesItAway) {
    EXPECT_NE(testsupport::ReadFileBytes(runner_.Registry()).find("TavrinSideMenu.xpSideMenu"),
              std::string::npos);
    // The prelude has already created a menu by the same ProgID; this line checks creation without
    // a form.
    Run("assert(host.CreateObject('TavrinSideMenu.xpSideMenu') ~= host.Nothing)");

    RunResult r = runner_.Run({"--unregister", TAVRIN_LIBRARY});
    ASSERT_EQ(r.status, 0) << Describe(r);
    EXPECT_EQ(testsupport::ReadFileBytes(runner_.Registry()).find("TavrinSideMenu.xpSideMenu"),
              std::string::npos);
    // The prelude would itself fail now, because it adds a menu by the ProgID that was just taken
    // away. The script therefore goes to the runner directly and catches error 429 with pcall.
    r = runner_.RunScript(R"lua(
        local ok, e = pcall(host.CreateObject, "TavrinSideMenu.xpSideMenu")
        assert(not ok and e.Number == 429, tostring(e))
    )lua");
    EXPECT_EQ(r.status, 0) << Describe(r);
}

TEST_F(SideMenuHost, PropertiesAreReadAndSetByName) {
    // Colours are 0x00BBGGRR, so the default BackColor 0xE39976 has red 0x76, green 0x99 and blue
    // 0xE3. Setting backcolor and reading BackColor shows that names match in any case. The font
    // is copied when it is set: f.Size = 20 afterwards leaves menu.Font.Size at 11. A form without
    // a font name gives its control Tahoma at 9.75 instead of the 8 points of the prelude's form.
    Run(R"lua(
        local defaults = {BackColor = 0xE39976, ForeColor = 0, AutoRedraw = true, Enabled = true,
                          ColorStyle = 0, Animated = true, AniSpeed1 = 5, AniSpeed2 = 7,
                          Gradient = 0, HotTracking = false, OffsetTop = 19, OffsetLeft = 12,
                          OffsetRight = 16, OffsetBottom = 15, GroupDistance = 15,
                          GroupsHeaderFrom = 0xFFFFFF, GroupsHeaderTo = 0xF0D2C5,
                          GroupsHeaderSpecialFrom = 0xB24801, GroupsHeaderSpecialTo = 0xBC5215}
        for name, value in pairs(defaults) do
            assert(menu[name] == value, name .. " is " .. tostring(menu[name]))
        end
        assert(menu.ImageList == host.Nothing)
        assert(menu.Width == 258 and menu.Height == 364, "the extender's size in pixels")
        assert(tostring(menu) == "xpSideMenu", tostring(menu))

        menu.backcolor = 0x00FF00; menu.GroupDistance = 7; menu.Animated = false
        assert(menu.BackColor == 0x00FF00 and menu.GroupDistance == 7 and menu.Animated == false)

        assert(menu.Font.Name == "Tahoma" and menu.Font.Size == 8, "the parent's font")
        local f = host.NewFont{Name = "DejaVu Sans", Size = 11, Bold = true}
        menu.Font = f
        assert(menu.Font ~= f and menu.Font.Name == "DejaVu Sans" and menu.Font.Bold, "a clone")
        f.Size = 20
        assert(menu.Font.Size == 11)

        local bare = host.Form{Left = 300}:Add("TavrinSideMenu.xpSideMenu", "other", 0, 0)
        assert(bare.Font.Name == "Tahoma" and bare.Font.Size == 9.75, "no parent font")
    )lua");
}

TEST_F(SideMenuHost, GroupsAndItemsThroughDefaultMembers) {
    // Indexes start at 1 and keys match in any case, so "FILES" finds "files". A group added
    // without a key gets its position as the key: "Places" is the second group, hence "2". In
    // Groups(1)(2) the first call gives the group "Files" and the second goes through its Items to
    // "Save". Changing a caption leaves the key alone, so "files" still finds "Documents".
    Run(R"lua(
        local files = menu.Groups:Add("Files", "files")
        files.Items:Add("Open", "open")
        files.Items:Add("Save", "save")
        menu.Groups:Add("Places").Items:Add("Home")
        local groups = menu.Groups
        assert(groups:Count() == 2 and groups:Exist("FILES") and not groups:Exist("none"))
        assert(menu.Groups(1).Items(2).Text == "Save")
        assert(menu.Groups("files").Items("open").Key == "open")
        assert(menu.Groups(1)(2).Text == "Save", "Groups(1)(2) is Group(1).Items.Item(2)")
        assert(menu.Groups(2).Key == "2" and menu.Groups(2).Items(1).Text == "Home")
        assert(menu.Groups.Group(1).Caption == "Files")
        menu.Groups(1).Caption = "Documents"
        assert(menu.Groups("files").Caption == "Documents")
    )lua");
}

TEST_F(SideMenuHost, ErrorsReachTheScriptWithTheirNumbers) {
    // An unknown member (438) and a surplus argument (450) fail in the call itself and can be
    // caught with pcall. Removing an absent key returns normally to the script and leaves a
    // message box behind. The recorded boxes are cleared first so that the count of 1 belongs to
    // Remove alone. "10/Remove" joins the line and the procedure that the next test receives as
    // separate arguments.
    Run(R"lua(
        local ok, e = pcall(function() return menu.NoSuchProperty end)
        assert(not ok and e.Number == 438, tostring(e))
        ok, e = pcall(function() return menu.Groups:Count(1) end)
        assert(not ok and e.Number == 450, tostring(e))

        -- Errors inside the control are reported by the library, not raised to the host.
        host.ClearMessageBoxes()
        menu.Groups:Remove("absent")
        local boxes = host.MessageBoxes()
        assert(#boxes == 1 and boxes[1].Title == "Error" and boxes[1].Style == 16)
        assert(boxes[1].Text:find("Error no.: 5", 1, true), boxes[1].Text)
        assert(boxes[1].Text:find("10/Remove", 1, true), boxes[1].Text)
    )lua");
}

TEST_F(SideMenuHost, AScriptObjectReceivesTheLibrarysErrorReports) {
    // The library reaches the handler through the ProgID it is registered under, and a report that
    // it accepts shows no message box. got leaves out exe and starts with the EXEName of app, so
    // got[2] is the number, got[4] the procedure and got[5] the line. The second RaiseError
    // replaces the first in the same table and is used without registering again. No box was
    // recorded before it, so the final count of 1 is the report that the broken handler did not
    // take.
    Run(R"lua(
        local Handler = {calls = 0}
        function Handler:RaiseError(exe, app, number, text, procedure, line, kind, name)
            self.calls = self.calls + 1
            self.got = {app.EXEName, number, text, procedure, line, kind, name}
        end
        host.RegisterObject("TavrinErrorHandler.ErrorHandler", Handler)
        host.ClearMessageBoxes()
        menu.Groups:Remove("absent")
        assert(Handler.calls == 1 and #host.MessageBoxes() == 0)
        local got = Handler.got
        assert(got[1] == "TavrinSideMenu" and got[2] == 5 and got[4] == "Remove" and got[5] == 10)
        assert(got[6] == "Klassenmodul" and got[7] == "SideMenuGroups", table.concat(got, "|"))

        -- A handler that fails is as good as none: the report is shown in a message box.
        function Handler:RaiseError() error("the handler is broken") end
        menu.Groups:Remove("absent")
        assert(#host.MessageBoxes() == 1)
    )lua");
}

TEST_F(SideMenuHost, EventsAreRecordedAndHandled) {
    // The first click gives the menu the focus, and ClearEvents then drops whatever the click
    // raised. Key codes and characters differ: the key is 65, the character "a" is 97. After
    // host.On with nil the event is still recorded but seen keeps its 97. Characters arrive as
    // signed 16-bit values: U+FFFF becomes -1, and U+1F600 is the pair 0xD83D 0xDE00, that is
    // 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
    RunResult r = Run(R"lua(
        host.Click(60, 300)                        -- the control takes the focus
        host.ClearEvents()
        local seen
        host.On(menu, "KeyPress", function(key) seen = key; return 0 end)
        host.KeyDown(65); host.KeyPress("a"); host.KeyUp(65)
        assert(seen == 97)
        for _, e in ipairs(host.Events()) do print(e) end
        host.On(menu, "KeyPress", nil)
        host.ClearEvents()
        host.KeyPress("b")
        assert(seen == 97 and #host.Events() == 1)
        -- Beyond ASCII: the UTF-16 code in 16 bits, a pair of surrogates beyond U+FFFF.
        local codes = {}
        host.On(menu, "KeyPress", function(key) codes[#codes + 1] = key end)
        for _, c in ipairs{"ä", "€", "\u{FFFF}", "\u{1F600}"} do host.KeyPress(c) end
        assert(table.concat(codes, " ") == "228 8364 -1 -10179 -8704", table.concat(codes, " "))
    )lua");
    // The events are printed before the later key presses, so the output has the first key alone.
    EXPECT_EQ(r.out, "KeyDown(65,0)\nKeyPress(97)\nKeyUp(65,0)\n");
}

// A press on a header raises GroupCollapse with Cancel by reference: a handler returning
// true keeps the group open; without a handler the group collapses.
TEST_F(SideMenuHost, AHandlerCancelsACollapseThroughTheByReferenceArgument) {
    // The mouse takes form coordinates and the menu sits at (10, 10), so the click lands at (100,
    // 30) in the menu. That is on the first header, as groups start at the default OffsetTop of
    // 19. Expanded is read after a wait because menus are animated by default. The events are
    // printed before the second click, which therefore adds nothing to the output.
    RunResult r = Run(R"lua(
        local files = menu.Groups:Add("Files", "files")
        files.Items:Add("Open", "open")
        local cancelled
        host.On(menu, "GroupCollapse", function(index, key, cancel)
            cancelled = {index, key, cancel}
            return true
        end)
        host.ClearEvents()
        host.Click(10 + 100, 10 + 30)
        host.Wait(1000)
        assert(cancelled[1] == 1 and cancelled[2] == "files" and cancelled[3] == false)
        assert(files.Expanded == true, "the handler cancelled the collapse")
        for _, e in ipairs(host.Events()) do
            if e:find("^Group") then print(e) end
        end

        host.On(menu, "GroupCollapse", nil)
        host.Click(10 + 100, 10 + 30)
        host.Wait(1000)
        assert(files.Expanded == false)
    )lua");
    // GroupCollapse is recorded with false, the value Cancel had when the event was raised,
    // although the handler's true is what kept the group open. Cancelling does not hold back
    // GroupUp and GroupClick.
    EXPECT_EQ(r.out, "GroupEnter(1,\"files\")\nGroupDown(1,\"files\")\n"
                     "GroupCollapse(1,\"files\",false)\nGroupUp(1,\"files\")\n"
                     "GroupClick(1,\"files\")\n");
}

TEST_F(SideMenuHost, ALinkHeaderShowsTheCustomPointer) {
    // The pointer changes as soon as the mouse is over the header at (100, 30) in the menu.
    // Leaving it for the empty area at (100, 300) is checked after a short wait, because the hover
    // timer has to notice it.
    Run(R"lua(
        local files = menu.Groups:Add("Files", "files")
        files.LinkCursor = true
        assert(host.Pointer() == 0)
        host.MouseMove(10 + 100, 10 + 30)
        assert(host.Pointer() == 99, "the hand over a link header")
        host.MouseMove(10 + 100, 10 + 300)
        host.Wait(5)
        assert(host.Pointer() == 0)
    )lua");
}

// The form's UserMode is the ambient its controls see: in a designer the menu's hover
// timer stops at once, so leaving a header raises no GroupLeave.
TEST_F(SideMenuHost, TheFormsUserModeReachesItsControls) {
    struct Case {
        const char* userMode;
        const char* events;
    } cases[] = {
        {"true", "GroupEnter(1,\"g\") GroupLeave(1,\"g\")\n"},
        {"false", "GroupEnter(1,\"g\")\n"},
    };
    // The script builds its own form, since the prelude's form sets no UserMode. The menu covers x
    // from 10 to 268 and y from 10 to 210, so (100, 40) is on the header and (1000, 700) is well
    // outside. Each wait gives the hover timer time to run; with UserMode false the second one
    // brings no GroupLeave.
    for (const Case& c : cases) {
        RunResult r = runner_.RunScript(std::string("local userMode = ") + c.userMode + R"lua(
            local form = host.Form{FontName = "Tahoma", FontSize = 8, UserMode = userMode}
            local menu = form:Add("TavrinSideMenu.xpSideMenu", "menu", 10, 10, 258, 200)
            menu.Groups:Add("G", "g").Items:Add("x")
            host.ClearEvents()
            host.MouseMove(100, 40)
            host.Wait(5)
            host.MouseMove(1000, 700)
            host.Wait(5)
            local groups = {}
            for _, e in ipairs(host.Events()) do
                if e:find("^Group") then groups[#groups + 1] = e end
            end
            print(table.concat(groups, " "))
        )lua");
        EXPECT_EQ(r.status, 0) << Describe(r);
        EXPECT_EQ(r.out, c.events) << "UserMode " << c.userMode;
    }
}

TEST_F(SideMenuHost, AnErrorInAHandlerEndsTheScriptWithItsMessage) {
    // The fixture's Run would expect status 0, so the prelude is added by hand here. The handler
    // is set after the click that gives the menu the focus.
    RunResult r = runner_.RunScript(std::string(kPrelude) + R"lua(
        host.Click(60, 300)
        host.On(menu, "KeyDown", function() error("handler failed") end)
        host.KeyDown(65)
        print("not reached")
    )lua");
    EXPECT_EQ(r.status, 1) << Describe(r);
    EXPECT_NE(r.err.find("in the handler of KeyDown"), std::string::npos) << Describe(r);
    EXPECT_NE(r.err.find("handler failed"), std::string::npos) << Describe(r);
    // The error surfaces inside host.KeyDown, which does not return to the script, so the print
    // after it is not reached.
    EXPECT_EQ(r.out, "");
}

// A filled menu, screenshot of the control: background, the group body, an item icon and a
// hosted child control at their places.
TEST_F(SideMenuHost, ScreenshotShowsTheFilledMenu) {
    // The child is made 50 pixels high and reports 750, which is 15 twips to the pixel, whereas
    // the menu's own Width and Height are in pixels. host.Pixel counts from the form, so (10 + 5,
    // 10 + 300) is the point (5, 300) of the screenshot. The screenshot is taken before BackColor
    // changes and must still show the old background.
    Run(R"lua(
        menu.ImageList = host.NewImageList{green = host.NewIcon(16, 16, 0x00FF00)}
        local files = menu.Groups:Add("Files", "files", host.NewIcon(16, 16, 0x0000FF))
        files.Items:Add("Open", "open", "green")
        files.Items:Add("Save", "save")
        assert(files.Items(1).Icon.Type == 3, "the image list's icon, extracted")
        local child = host.NewChild(form, "preview", 0, 0, 100, 50)
        child.BackColor = 0x123456
        menu.Groups:Add("Preview", "preview")
        menu:SetContainer("preview", child)
        menu:CheckScrollBar()
        menu:Redraw()
        assert(child.Height == 750 and child.Top == 0, child.Top)
        assert(host.Pixel(10 + 5, 10 + 300) == 0xE39976)
        host.Screenshot("menu.png", menu)
        menu.BackColor = 0x00FFFF
        assert(host.Pixel(10 + 5, 10 + 300) == 0x00FFFF, "the put redraws")
    )lua");
    // Positions count from the menu's corner. With the default OffsetLeft of 12, x = 5 lies beside
    // the groups and x = 13 just inside the first one.
    hosttest::ExpectPixels(runner_.Dir() / "menu.png", 258, 364,
                           {{5, 300, 0xE39976, "background"},
                            {13, 50, 0xF7DFD6, "group body"},
                            {30, 60, 0x00FF00, "first item's icon"},
                            {20, 170, 0x123456, "hosted control"},
                            {241, 100, 0xE39976, "right margin"}});
}

TEST_F(SideMenuHost, PropertiesSurviveTheFormFile) {
    // form.txt is a relative name and ends up in the runner's folder, which is the host's current
    // one. The form is closed before loading, so the values must come from the file: OffsetTop is
    // 30 there, not its default 19.
    Run(R"lua(
        menu.BackColor = 0x9FCFBE
        menu.ColorStyle = 2
        menu.OffsetTop = 30
        form:Save("form.txt")
        form:Close()
        local loaded = host.LoadForm("form.txt")
        local again = loaded:Control("menu")
        assert(again.BackColor == 0x9FCFBE and again.ColorStyle == 2 and again.OffsetTop == 30)
        assert(again.GroupDistance == 15 and again.Groups:Count() == 0)
    )lua");
    std::string file = testsupport::ReadFileBytes(runner_.Dir() / "form.txt");
    EXPECT_NE(file.find("TavrinSideMenu.xpSideMenu"), std::string::npos) << file;
    EXPECT_NE(file.find("OffsetTop"), std::string::npos) << file;
    // GroupDistance was left at 15, so it is missing from the file, and the loaded menu still
    // reports 15 from its default.
    EXPECT_EQ(file.find("GroupDistance"), std::string::npos) << "defaults are not stored\n" << file;
}

TEST_F(SideMenuHost, TheLibraryCallsTheHostsListsByName) {
    // ListSave puts the two marks around each entry, and ListRead adds the lines to what the list
    // holds without taking the marks off. The list counts from 0, so "kept" stays at List(0) and
    // the lines follow at 1 and 2.
    Run(R"lua(
        local spev = host.CreateObject("TavrinSideMenu.SpEv")
        spev:ListSave(host.NewList{"one", "two"}, "list.txt", "<", ">")
        local back = host.NewList{"kept"}
        spev:ListRead(back, "list.txt")
        assert(back.ListCount == 3 and back.List(1) == "<one>" and back.List(2) == "<two>")
    )lua");
    // Each entry ends with a carriage return and line feed, the last one included.
    EXPECT_EQ(testsupport::ReadFileBytes(runner_.Dir() / "list.txt"), "<one>\r\n<two>\r\n");
}

#endif
