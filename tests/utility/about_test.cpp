// The About dialog: shown modally with its pictures and texts, closed by a click, the help
// program and the links started through the shell with argument lists, the licence label.

#include "utility_fixture.h"

#include "automation/class_factory.h"
#include "gdi/compose.h"
#include "gdi/png_encode.h"
#include "resources/artwork.h"
#include "runtime/App.h"
#include "support/modal_form.h"
#include "utility/TavrinAbout.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/registry.h"
#include "win32/resource.h"
#include "win32/shell.h"
#include "win32/window.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace utiltest {
namespace {

using namespace plat;
using tavrin::TavrinAbout;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Where the dialog lands on the default 1024 x 768 screen.
constexpr int32_t kLeft = (1024 - 400) / 2, kTop = (768 - 230) / 2;

class AboutTest : public UtilityTest {
  protected:
    // The default instance, the idle handler and the document opener live outside the fixture
    // object. They are put back here, so a test that stops early at a failed assertion leaves
    // nothing to the next one.
    void TearDown() override {
        if (about().IsLoaded()) about().Unload();
        CurrentVirtualClock()->SetIdleHandler(nullptr);
        SetDocumentOpener("");
        UtilityTest::TearDown();
    }
    static TavrinAbout& about() { return DefaultInstance<TavrinAbout>(); }

    // Shows the dialog modally and runs one step each time the modal loop idles. Returns
    // whether the dialog closed by itself; one still open after the steps closes as the
    // modal loop gives up.
    bool RunModal(std::vector<std::function<void()>> steps) {
        size_t next = 0;
        bool openAfterSteps = false;
        CurrentVirtualClock()->SetIdleHandler([&] {
            if (next == steps.size()) {
                openAfterSteps = true;
                return false;
            }
            steps[next++]();
            return true;
        });
        tavrin::ShowAboutDialog();
        CurrentVirtualClock()->SetIdleHandler(nullptr);
        EXPECT_EQ(next, steps.size()) << "the dialog closed before its last step";
        EXPECT_FALSE(about().IsLoaded()) << "a modal loop that gives up closes the dialog";
        return !openAfterSteps;
    }
    // A click at a point of the dialog (its client pixels).
    static std::function<void()> ClickAt(int32_t x, int32_t y) {
        return [x, y] {
            InjectMouseMove(kLeft + x, kTop + y);
            InjectMouseDown(MouseButton::Left);
            InjectMouseUp(MouseButton::Left);
        };
    }
    static std::function<void()> Keys(std::vector<int32_t> down, int32_t key) {
        return [down, key] {
            for (int32_t k : down)
                InjectKeyDown(k);
            InjectKeyDown(key);
            InjectKeyUp(key);
            for (int32_t k : down)
                InjectKeyUp(k);
        };
    }
    // A program that appends its folder and arguments to `log`, one line each, then "--".
    std::string Recorder(const std::string& path, const std::string& log) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteFileBytes(
            path,
            "#!/bin/sh\n{ printf '%s\\n' \"$PWD\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
            "done; echo --; } >> '" +
                log + "'\n");
        chmod(path.c_str(), 0755);
        return path;
    }
    // The runs a recorder logged, once every program started by this test has ended.
    static std::vector<std::vector<std::string>> Runs(const std::string& log) {
        int status;
        while (waitpid(-1, &status, 0) > 0) {
        }
        std::vector<std::vector<std::string>> runs(1);
        std::istringstream in(ReadFileBytes(log));
        for (std::string line; std::getline(in, line);)
            if (line == "--")
                runs.emplace_back();
            else
                runs.back().push_back(line);
        runs.pop_back();
        return runs;
    }
    static void SetApplicationsPath(const std::string& value) {
        HKEY key = 0;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Tavrin", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key, "ApplicationsPath", 0, REG_SZ,
                                 reinterpret_cast<const uint8_t*>(value.c_str()),
                                 DWORD(value.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

// Pixels are stored row by row, so the index is y * width + x. The name must be that of an
// existing picture and the point must lie inside it.
uint32_t ArtPixel(const char* name, int32_t x, int32_t y) {
    const tavrin::ArtworkImage* art = tavrin::FindArtwork(name);
    return art->pixels[size_t(y) * size_t(art->width) + size_t(x)];
}
// A picture without an alpha plane counts as opaque everywhere.
uint8_t ArtAlpha(const char* name, int32_t x, int32_t y) {
    const tavrin::ArtworkImage* art = tavrin::FindArtwork(name);
    return art->alpha ? art->alpha[size_t(y) * size_t(art->width) + size_t(x)] : 255;
}
// Takes client pixels of the dialog, which holds only while it sits at kLeft, kTop on the 1024 x
// 768 screen.
COLORREF ScreenAt(int32_t x, int32_t y) {
    return GetScreenPixel({kLeft + x, kTop + y});
}

TEST_F(AboutTest, ShownModallyWithItsPicturesAndTextsAndClosedByABackgroundClick) {
    Ref<Form> hostForm = MakeRef<Form>();
    Form& host = *hostForm;
    host.Show();
    // Starts as true, so the check after the dialog fails if the step that reads the real state
    // never ran.
    bool hostEnabled = true;
    TavrinAbout& a = about();
    const bool closed = RunModal({
        [&] {
            hostEnabled = IsWindowEnabled(host.hWnd());
            // The window is exactly the picture, centred on the screen.
            RECT frame, client;
            GetWindowRect(a.hWnd(), &frame);
            GetClientRect(a.hWnd(), &client);
            // Frame and client area have the same size, 400 x 230, so the window has no border or
            // title bar. ClickAt and ScreenAt depend on this when they add client points to the
            // window's corner.
            EXPECT_EQ(frame, (RECT{kLeft, kTop, kLeft + 400, kTop + 230}));
            EXPECT_EQ(client, (RECT{0, 0, 400, 230}));
            EXPECT_EQ(GetWindowTextA(a.hWnd()), "Tavrin About");

            // Texts, as Form_Load sets them.
            EXPECT_EQ(a.lblKomponente.Caption(), "TavrinSideMenu v2.8.0");
            // The label ends with the current year, so the expected text is built from the local
            // date and not written out.
            std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            EXPECT_EQ(a.lblAutor.Caption(),
                      "Tavrin Software, 2004-" + std::to_string(local.tm_year + 1900));
            EXPECT_EQ(a.lblLink(0).Caption(), "https://www.tavrin.example");
            EXPECT_EQ(a.lblLink(0).Tag(), "https://www.tavrin.example");
            EXPECT_EQ(a.lblLink(1).Caption(), "info@tavrin.example");
            EXPECT_EQ(a.lblLink(1).Tag(), "mailto:info@tavrin.example");
            EXPECT_EQ(a.lblLizenz.Caption(), "Lizenzinformationen");
            EXPECT_FALSE(a.lblLizenz.Visible());
            EXPECT_FALSE(a.imgBackground.Visible());
            EXPECT_FALSE(a.imgHand.Visible());
            EXPECT_EQ(a.imgBackground.Width(), 400);
            EXPECT_EQ(a.imgBackground.Height(), 230);

            // Places, as designed.
            struct Place {
                const char* name;
                const Placed& control;
                float left, top;
            } places[] = {{"imgHelp", a.imgHelp, 368, 8},
                          {"imgText1", a.imgText1, 160, 56},
                          {"lblKomponente", a.lblKomponente, 24, 8},
                          {"lblAutor", a.lblAutor, 64, 112},
                          {"Image2", a.Image2, 40, 144},
                          {"lblLink(0)", a.lblLink(0), 64, 144},
                          {"Image3", a.Image3, 40, 168},
                          {"lblLink(1)", a.lblLink(1), 64, 168},
                          {"lblLizenz", a.lblLizenz, 64, 200}};
            for (const Place& p : places) {
                EXPECT_EQ(p.control.Left(), p.left) << p.name;
                EXPECT_EQ(p.control.Top(), p.top) << p.name;
            }
            // The hand over everything that acts on a click.
            for (const MouseTarget* t :
                 {(const MouseTarget*)&a.imgHelp, (const MouseTarget*)&a.lblLink(0),
                  (const MouseTarget*)&a.lblLink(1), (const MouseTarget*)&a.lblLizenz}) {
                EXPECT_EQ(t->MousePointer(), vbCustom);
                // Compares the picture objects themselves: the controls share the hidden imgHand's
                // picture and do not hold equal copies.
                EXPECT_EQ(t->MouseIcon().get(), a.imgHand.Picture().get());
            }
            EXPECT_EQ(a.imgText1.MousePointer(), vbDefault);

            // Pixels of the screen: the background, the pictures over it and their
            // transparent parts, and the labels' text on the background.
            WritePng((std::filesystem::temp_directory_path() / "TavrinAbout.png").string(),
                     ComposeWindow(a.hWnd()).View());
            // This point lies left of all the controls placed above, so nothing but the background
            // can show here.
            EXPECT_EQ(ScreenAt(2, 200), ArtPixel("TavrinAbout.Picture", 2, 200));
            EXPECT_EQ(ScreenAt(368 + 12, 8 + 12), ArtPixel("TavrinAbout.imgHelp", 12, 12));
            // The next check means something only if this corner of the help picture is fully
            // transparent, hence the ASSERT. The background must then show through at the same
            // screen point.
            ASSERT_EQ(ArtAlpha("TavrinAbout.imgHelp", 0, 0), 0);
            EXPECT_EQ(ScreenAt(368, 8), ArtPixel("TavrinAbout.Picture", 368, 8));
            EXPECT_EQ(ScreenAt(40 + 8, 144 + 8), ArtPixel("TavrinAbout.Image2", 8, 8));
            // Goes through the title graphic's 240 x 40 area. An opaque pixel must show the
            // graphic itself, any other the background behind it, found at an offset of (160, 56).
            int opaque = 0, clear = 0;
            for (int32_t y = 0; y < 40; ++y)
                for (int32_t x = 0; x < 240; ++x) {
                    const bool solid = ArtAlpha("TavrinAbout.imgText1", x, y) == 255;
                    const COLORREF want = solid ? ArtPixel("TavrinAbout.imgText1", x, y)
                                                : ArtPixel("TavrinAbout.Picture", 160 + x, 56 + y);
                    EXPECT_EQ(ScreenAt(160 + x, 56 + y), want) << x << "," << y;
                    (solid ? opaque : clear)++;
                }
            // Both kinds must occur among the 9600 pixels; otherwise a wholly opaque or wholly
            // clear picture would pass without testing the transparency.
            EXPECT_GT(opaque, 100);
            EXPECT_GT(clear, 100);
            // Counts the pixels that have exactly the text colour. A lower bound of 50 proves that
            // text was drawn without fixing the shape of the font.
            int red = 0;
            for (int32_t y = 8; y < 8 + int32_t(a.lblKomponente.Height()); ++y)
                for (int32_t x = 24; x < 24 + int32_t(a.lblKomponente.Width()); ++x)
                    red += ScreenAt(x, y) == 0x5E524C;
            EXPECT_GT(red, 50) << "the name in its colour";
            EXPECT_EQ(ScreenAt(24, 8), ArtPixel("TavrinAbout.Picture", 24, 8))
                << "a transparent label";
        },
        ClickAt(390, 215), // the background
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(hostEnabled) << "other forms take no input while the dialog is open";
    // The host is disabled only while the dialog is up and must take input again afterwards.
    EXPECT_TRUE(IsWindowEnabled(host.hWnd()));
    EXPECT_TRUE(Reports().empty());
    host.Unload();
}

TEST_F(AboutTest, OnlyTheBackgroundAndTheTitleClose) {
    // A click that closed the dialog by mistake would keep this step from running at all; RunModal
    // then reports the steps that were left.
    auto stillOpen = [] { EXPECT_TRUE(about().IsLoaded()); };
    // The last click hits (280, 76), the middle of the 240 x 40 title graphic, and is the one that
    // must close the dialog. Escape and Return are sent before it and must not.
    EXPECT_TRUE(RunModal({ClickAt(30, 15), stillOpen,  // the version label
                          ClickAt(70, 120), stillOpen, // the author line
                          ClickAt(44, 150), stillOpen, // the home-page icon
                          ClickAt(44, 172), stillOpen, // the e-mail icon
                          Keys({}, VK_ESCAPE), Keys({}, VK_RETURN), stillOpen,
                          ClickAt(160 + 120, 56 + 20)})); // the title graphic
    // Loaded anew on the next showing, and centred on the screen of that time.
    SetScreenSize(800, 600);
    // On 800 x 600 the corner is ((800 - 400) / 2, (600 - 230) / 2) = (200, 185). ClickAt still
    // adds the 1024 x 768 corner (312, 269), so the click takes off the differences 112 and 84. It
    // lands on screen point (590, 400), which is client point (390, 215) again.
    EXPECT_TRUE(RunModal({[] {
                              RECT frame;
                              GetWindowRect(about().hWnd(), &frame);
                              EXPECT_EQ(frame, (RECT{200, 185, 600, 415}));
                          },
                          ClickAt(390 - 112, 215 - 84)}));
    // kLeft and kTop assume this size, so it is restored for the tests that follow.
    SetScreenSize(1024, 768);
}

// Five steps lead to three runs: the help button, Shift+F1 and Ctrl+F1 each start the program,
// while Escape and Return start nothing. The dialog stays open throughout, so RunModal's result is
// not looked at.
TEST_F(AboutTest, HelpButtonAndF1StartTheHelpProgramFromTheApplicationsPath) {
    const std::string log = dir / "help.log";
    Recorder(dir / "apps/TavrinHelp/TavrinHelp.exe", log);
    SetApplicationsPath(dir / "apps");
    RunModal({ClickAt(380, 20), Keys({VK_SHIFT}, VK_F1), Keys({VK_CONTROL}, VK_F1),
              Keys({}, VK_ESCAPE), Keys({}, VK_RETURN)});
    // A recorder logs its working folder first. The help program must therefore start in its own
    // folder and get exactly one argument.
    const std::vector<std::string> run{dir / "apps/TavrinHelp", "/TavrinSideMenu"};
    EXPECT_EQ(Runs(log), (std::vector<std::vector<std::string>>{run, run, run}));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(MsgBoxRecords().empty()) << "a missing program is not reported either";
}

TEST_F(AboutTest, HelpPathFollowsTheRegistryValue) {
    TavrinAbout& a = about();
    struct Case {
        std::optional<std::string> value;
        std::string path;
    } cases[] = {
        {"C:\\Tools", "C:\\Tools\\TavrinHelp\\"},
        {"C:\\Tools\\", "C:\\Tools\\TavrinHelp\\"},
        {"", "\\TavrinHelp\\"},
        {std::nullopt, "\\TavrinHelp\\"},
    };
    for (const Case& c : cases) {
        // The key goes before each case, so the case without a value meets a missing one and not
        // what the previous case wrote.
        RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Tavrin");
        if (c.value) SetApplicationsPath(*c.value);
        // A backslash is added only where the value has none at its end, so both spellings of
        // C:\Tools give the same path. An empty and a missing value give the same result too.
        EXPECT_EQ(a.GetHelpPath(), c.path) << c.value.value_or("(missing)");
    }
    // A missing value and an unknown root name both read as empty text, with no error raised.
    EXPECT_EQ(a.ReadRegString("HKCU\\SOFTWARE\\Tavrin\\Missing"), "");
    EXPECT_EQ(a.ReadRegString("NOROOT\\x"), "");
    a.imgHelp_Click(); // \TavrinHelp\TavrinHelp.exe does not exist: nothing happens
    EXPECT_TRUE(MsgBoxRecords().empty());
}

TEST_F(AboutTest, LinksGoToTheDocumentOpenerAsOneArgument) {
    const std::string log = dir / "opened.log";
    SetDocumentOpener(Recorder(dir / "opener", log));
    // The openers run on their own: the second click waits until the first has logged.
    auto firstLogged = [&] {
        // Waits in real time, at most 500 times 10 ms or 5 seconds, because the opener is a
        // separate process that the virtual clock does not drive.
        for (int i = 0; i < 500 && ReadFileBytes(log).find("--\n") == std::string::npos; ++i)
            usleep(10000);
    };
    RunModal({ClickAt(70, 150), firstLogged, ClickAt(70, 174)});
    const std::string folder = tavrin::App()->Folder();
    // Each run holds the application's folder and a single argument, so the address reached the
    // opener unsplit. The mail link hands over its Tag with the "mailto:" prefix, not the shorter
    // caption.
    EXPECT_EQ(Runs(log),
              (std::vector<std::vector<std::string>>{{folder, "https://www.tavrin.example"},
                                                     {folder, "mailto:info@tavrin.example"}}));
}

TEST_F(AboutTest, LicenceLabelFollowsTheTagAtEachActivation) {
    TavrinAbout& a = about();
    // The tag is compared without regard to case but as a whole: "LIC" matches, while "lic " with
    // a trailing blank and "licence" do not.
    for (const char* tag : {"lic", "LIC", "Lic", "", "lic ", "licence", "x"}) {
        a.SetTag(tag);
        a.Show();
        const std::string t = tag;
        const bool wanted = t == "lic" || t == "LIC" || t == "Lic";
        EXPECT_EQ(a.lblLizenz.Visible(), wanted) << '"' << tag << '"';
        EXPECT_EQ(IsWindowVisible(a.lblLink(0).Window()) != 0, true);
        a.Unload();
        // Unloading drops the tag set at run time, so each round starts from the design state.
        EXPECT_EQ(a.Tag(), "") << "the design value again";
    }
}

// The licence text goes to a file of its name created new in a folder of this user's own
// (never to the shared fixed place, where another user could read it or leave a link), the
// editor gets that file, and file and folder go once the editor has ended.
TEST_F(AboutTest, LicenceTextGoesToAPrivateNewFileThatGoesWhenTheEditorEnds) {
    TavrinAbout& a = about();
    a.SetTag("lic");
    a.Show();
    const std::string log = dir / "editor.log";
    const std::string seen = dir / "editor.path";
    const std::string bin = dir / "bin";
    // The editor copies the file it was given, notes its path and keeps running until told
    // (at most a minute, so that a test killed meanwhile leaves no editor behind).
    std::filesystem::create_directories(bin);
    WriteFileBytes(bin + "/notepad.exe",
                   "#!/bin/sh\ncp \"$1\" '" + log + "'\nprintf %s \"$1\" > '" + seen +
                       "'\ni=0\nwhile [ ! -e '" + dir / "stop" +
                       "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\n");
    chmod((bin + "/notepad.exe").c_str(), 0755);
    const std::string path = getenv("PATH");
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    a.lblLizenz_Click(); // this library carries no licence text: nothing happens
    EXPECT_FALSE(std::filesystem::exists(seen));

    AddResource(tavrin::App()->Instance(), "LIC", 101,
                {'L', 'i', 'z', 'e', 'n', 'z', '\r', '\n', 0xC3, 0xA4});
    a.lblLizenz_Click();
    setenv("PATH", path.c_str(), 1);
    RemoveResource(tavrin::App()->Instance(), "LIC", 101);
    // The editor notes the path after its copy is complete: wait for the note.
    for (int i = 0; i < 500 && ReadFileBytes(seen).empty(); ++i)
        usleep(10000);
    EXPECT_EQ(ReadFileBytes(log), "Lizenz\r\n\xC3\xA4");
    const std::filesystem::path file = ReadFileBytes(seen);
    ASSERT_EQ(file.filename(), "Tavrin-Komponentenlizenz");
    struct stat st;
    ASSERT_EQ(lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(lstat(file.parent_path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u) << file.parent_path() << " is not private";
    EXPECT_EQ(st.st_uid, getuid());

    CurrentVirtualClock()->Advance(1000);
    EXPECT_TRUE(std::filesystem::exists(file)) << "kept while the editor runs";
    WriteFileBytes(dir / "stop", "");
    int status;
    while (waitpid(-1, &status, 0) > 0) {
    }
    CurrentVirtualClock()->Advance(1000);
    EXPECT_FALSE(std::filesystem::exists(file)) << "deleted once the editor ended";
    EXPECT_FALSE(std::filesystem::exists(file.parent_path())) << "its folder as well";
}

// Where the shell only records, the editor's start is recorded like every other launch and
// nothing runs; the file goes at once.
TEST_F(AboutTest, LicenceEditorIsALaunchOfTheShell) {
    TavrinAbout& a = about();
    a.SetTag("lic");
    a.Show();
    AddResource(tavrin::App()->Instance(), "LIC", 101, {'L', 'i', 'z'});
    plat::ClearShellLaunches();
    plat::SetShellStartsPrograms(false);
    a.lblLizenz_Click();
    plat::SetShellStartsPrograms(true);
    RemoveResource(tavrin::App()->Instance(), "LIC", 101);
    const std::vector<plat::ShellLaunch> launches = plat::ShellLaunches();
    plat::ClearShellLaunches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].show, 1);
    const std::vector<std::string> args = plat::SplitCommandLine(launches[0].file);
    ASSERT_EQ(args.size(), 2u) << launches[0].file;
    EXPECT_EQ(args[0], "notepad.exe");
    const std::filesystem::path file = args[1];
    EXPECT_EQ(file.filename(), "Tavrin-Komponentenlizenz");
    EXPECT_FALSE(std::filesystem::exists(file.parent_path())) << "no editor: file and folder go at once";
}

TEST_F(AboutTest, CreatedByProgIdItIsTheThreadsDefaultInstanceShownModally) {
    Ref<Object> created = CreateObject(tavrin::kAboutProgId);
    // Creating the form by its ProgID gives no second dialog but the very object that
    // DefaultInstance returns.
    EXPECT_EQ(created.get(), &about());
    // CaptionShownModally watches the form it gets from the ProgID. The second call shows the
    // dialog through ShowAboutDialog instead, and is noticed only because both ways lead to the
    // same instance.
    EXPECT_EQ(
        testsupport::CaptionShownModally(
            tavrin::kAboutProgId, [&] { Dispatch(created).Call("Show", {Variant(vbModal)}); }),
        "Tavrin About");
    EXPECT_EQ(
        testsupport::CaptionShownModally(tavrin::kAboutProgId, [] { tavrin::ShowAboutDialog(); }),
        "Tavrin About");
}

} // namespace
} // namespace utiltest
