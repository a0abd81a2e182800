// Automation objects in Lua: properties, methods, arguments, conversions and errors.

#include "script_runner.h"

#include <gtest/gtest.h>

using hosttest::Describe;
using hosttest::ScriptRunner;

namespace {

// A failed Lua assert ends the host with a nonzero status, and Describe then shows its traceback
// from stderr. The failure is reported at the line in this helper, so the test's name and the
// traceback tell which script it was. Each call gets its own folder and registry, so the tests
// share no state.
void ExpectScriptPasses(const std::string& script) {
    ScriptRunner runner;
    auto r = runner.RunScript(script);
    EXPECT_EQ(r.status, 0) << Describe(r);
}

} // namespace

// Options that are left out take a default, here Italic as false. Bold and Weight are two views of
// one setting: clearing Bold brings Weight to 400.
TEST(HostObjects, PropertiesByNameWithoutRegardToCase) {
    ExpectScriptPasses(R"lua(
        local f = host.NewFont{Name = "Tahoma", Size = 9.75, Bold = true, Underline = true}
        assert(f.Name == "Tahoma" and f.size == 9.75 and f.BOLD == true and f.Underline == true)
        assert(f.Italic == false)
        f.name = "DejaVu Sans"; f.Size = 12; f.Bold = false
        assert(f.Name == "DejaVu Sans" and f.Size == 12 and f.Bold == false and f.Weight == 400)
    )lua");
}

// Values go into an object and come back out of it unchanged, each kind in its own type.
TEST(HostObjects, ValuesConvertBothWays) {
    // The integers include both ends of the 32-bit range. In Lua 2^40 is a float, so it must come
    // back as one although its value is whole; math.type tells the two apart and gives nil for
    // anything that is not a number, which makes the comparison hold for strings too. Echo.last
    // checks what the method received, separately from what it returned. A missing value and
    // host.Nothing must stay distinct.
    ExpectScriptPasses(R"lua(
        local Echo = {}
        function Echo:Echo(v) self.last = v; return v end
        host.RegisterObject("Test.Echo", Echo)
        local echo = host.CreateObject("Test.Echo")
        local font = host.NewFont{Name = "Tahoma"}
        local cases = {
            {0}, {-7}, {2147483647}, {-2147483648}, {2^40}, {1.5}, {-0.25},
            {"text"}, {""}, {"grüße"}, {true}, {false}, {font},
        }
        for i, case in ipairs(cases) do
            local back = echo:Echo(case[1])
            assert(back == case[1], "case " .. i .. ": " .. tostring(back))
            assert(math.type(back) == math.type(case[1]), "case " .. i .. " changed its type")
            assert(Echo.last == case[1], "case " .. i .. " reached the method changed")
        end
        assert(echo:Echo(font).Name == "Tahoma")
        assert(echo:Echo(nil) == nil)
        assert(echo:Echo(host.Nothing) == host.Nothing)
    )lua");
}

TEST(HostObjects, MethodsAreCalledWithColonAndNilIsAMissingArgument) {
    // NewChild takes pixels and the properties read twips, 15 to the pixel: 1, 2, 30, 40 become
    // 15, 30, 450, 600. Move takes twips, and an argument that is nil or left off the end keeps
    // its current value. Called with a dot, Move would receive 0 in the place of the object, so
    // that is refused with a hint.
    ExpectScriptPasses(R"lua(
        local form = host.Form{Width = 100, Height = 100}
        local child = host.NewChild(form, "box", 1, 2, 30, 40)
        assert(child.Left == 15 and child.Top == 30 and child.Width == 450 and child.Height == 600)
        child:Move(150, nil, 300)                  -- Top and Height stay
        assert(child.Left == 150 and child.Top == 30 and child.Width == 300 and child.Height == 600)
        child:Move(0, nil, nil, 750)
        assert(child.Left == 0 and child.Top == 30 and child.Width == 300 and child.Height == 750)
        local ok, e = pcall(function() child.Move(0) end)
        assert(not ok and tostring(e):find("must be called with ':'"), tostring(e))
    )lua");
}

TEST(HostObjects, ErrorsCarryTheirNumberAndDescription) {
    // The list has one item, so index 0 is its only valid one and 3 raises 381. A case whose third
    // entry is nil leaves the description unchecked. The hyphen in the message pattern is escaped
    // because it is a pattern character in Lua.
    ExpectScriptPasses(R"lua(
        local list = host.NewList{"a"}
        local cases = {
            {function() return list.NoSuchMember end, 438,
             "Object doesn't support this property or method"},
            {function() return list.List(3) end, 381, "Invalid property array index"},
            {function() return host.Nothing.Name end, 91, nil},
            {function() host.NewFont{}.Size = "big" end, 13, "Type mismatch"},
            {function() host.CreateObject("Nobody.Here") end, 429, nil},
        }
        for i, case in ipairs(cases) do
            local ok, e = pcall(case[1])
            assert(not ok, "case " .. i .. " raised nothing")
            assert(e.Number == case[2], "case " .. i .. ": " .. tostring(e))
            if case[3] then assert(e.Description == case[3], "case " .. i .. ": " .. e.Description) end
            assert(tostring(e):find("^Run%-time error " .. case[2] .. ": "), tostring(e))
        end
        local ok, e = pcall(function() return list.Frobnicate end)
        assert(tostring(e):find("(Frobnicate)", 1, true), "the member is named: " .. tostring(e))
    )lua");
}

TEST(HostObjects, ScriptObjectsCreatedByProgId) {
    // Two objects are created, but both work on the one registered table: the calls through a and
    // b together bring Handler.Count to 2, and a put through a changes it for both. ProgIds and
    // member names ignore case. An error raised as a table keeps its Number and Description; any
    // other Lua error arrives as 440 with its text in the description.
    ExpectScriptPasses(R"lua(
        local Handler = {Count = 0}
        function Handler:RaiseError(number, text) self.Count = self.Count + 1; return number * 2 end
        function Handler:Fails() error({Number = 5, Description = "refused"}) end
        function Handler:Breaks() error("plain Lua error") end
        host.RegisterObject("TavrinErrorHandler.ErrorHandler", Handler)

        local a = host.CreateObject("TavrinErrorHandler.ErrorHandler")
        local b = host.CreateObject("taVrinerrorhandler.errorhandler")
        assert(a ~= b, "every creation is a new object")
        assert(a:raiseerror(21, "x") == 42 and b:RaiseError(1, "y") == 2 and Handler.Count == 2)
        assert(a.Count == 2)
        a.count = 10
        assert(Handler.Count == 10, "a put reaches the table's field")

        local ok, e = pcall(function() a:Fails() end)
        assert(not ok and e.Number == 5 and e.Description == "refused", tostring(e))
        ok, e = pcall(function() a:Breaks() end)
        assert(not ok and e.Number == 440 and e.Description:find("plain Lua error"), tostring(e))
        ok, e = pcall(function() return a.Missing end)
        assert(not ok and e.Number == 438)
    )lua");
}

TEST(HostObjects, PicturesFontsListsAndImageLists) {
    // At 96 pixels and 2540 HIMETRIC units to the inch, 16 pixels are 423.3 and 8 are 211.7,
    // rounded to 423 and 212. Unnamed images come first with an empty key, then the named ones,
    // Alpha ahead of files although it is written after it; a Lua table does not keep the order of
    // its named entries. ListImages counts from 1, while List counts from 0.
    ExpectScriptPasses(R"lua(
        local red = host.NewPicture(16, 8, 0x0000FF)
        local icon = host.NewIcon(16, 16, 0x00FF00)
        assert(red.Type == 1 and icon.Type == 3)
        assert(red.Width == 423 and red.Height == 212, "sizes in HIMETRIC")  -- 16 and 8 pixels
        assert(host.LoadPicture().Type == 0)
        local ok, e = pcall(host.LoadPicture, "does-not-exist.bmp")
        assert(not ok and e.Number == 53, tostring(e))
        ok, e = pcall(host.NewPicture, 0, 5, 0)
        assert(not ok and tostring(e):find("positive"))

        local images = host.NewImageList{red, files = icon, Alpha = red}
        assert(images.Count == 3)
        assert(images.ListImages(1).Key == "" and images.ListImages(2).Key == "Alpha")
        assert(images.ListImages("FILES").Index == 3)
        local extracted = images.ListImages("files"):ExtractIcon()
        assert(extracted.Type == 3 and extracted ~= icon)
        assert(images:itempicture("alpha") == red and images:itempicture(1) == red)
        ok, e = pcall(function() return images.ListImages("none") end)
        assert(not ok and e.Number == 35601)

        local list = host.NewList{"one", "two"}
        list:AddItem("three")
        assert(list.ListCount == 3 and list.List(0) == "one" and list.List(2) == "three")
    )lua");
}
