#include "utility/TavrinAbout.h"

#include "automation/class_factory.h"
#include "automation/dispatch.h"
#include "framework/twips.h"
#include "resources/artwork.h"
#include "runtime/App.h"
#include "win32/message.h"
#include "win32/path.h"
#include "win32/resource.h"
#include "win32/shell.h"
#include "win32/text_file.h"
#include "win32/timer.h"
#include "win32/window.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>

namespace tavrin {

namespace {

constexpr std::string_view kRegPath = "HKCU\\SOFTWARE\\Tavrin\\ApplicationsPath";
constexpr std::string_view kHelpFolder = "TavrinHelp\\";
constexpr std::string_view kHelpProgram = "TavrinHelp.exe";
constexpr std::string_view kLicenceType = "LIC";
constexpr int32_t kLicenceId = 101;
constexpr std::string_view kLicenceFile = "C:\\Tavrin-Komponentenlizenz";
constexpr std::string_view kEditor = "notepad.exe "; // the file path follows
constexpr int16_t kKeyF1 = 112;
constexpr int32_t kShowMaximized = 3;
constexpr int32_t kShowNormal = 1;
// The licence file can outlive the editor by about this long.
constexpr plat::UINT kEditorPollMs = 250;

// The factory hands out the default instance, the same form ShowAboutDialog shows, not a new one.
// A tag set through the created object therefore decides what Form_Activate shows.
const bool registered = [] {
    plat::RegisterClass(
        std::string(kAboutProgId), plat::Guid::Of("5E0B7C2A-93D4-4F61-8A7E-2C4B9D13F6A8"),
        [] { return plat::Ref<plat::Object>(&plat::DefaultInstance<TavrinAbout>()); });
    return true;
}();

plat::Ref<plat::StdFont> Tahoma(double points, bool bold = false, bool italic = false) {
    auto font = plat::MakeRef<plat::StdFont>("Tahoma", points, bold);
    font->SetItalic(italic);
    return font;
}

int CurrentYear() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900: 125 means 2025.
    return local.tm_year + 1900;
}

bool IsLicenceRequest(const std::string& tag) {
    // The exact length is required and case is ignored: "LIC" and "Lic" pass, "licence" does not.
    if (tag.size() != 3) return false;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (size_t i = 0; i < 3; ++i)
        if (char(std::tolower(static_cast<unsigned char>(tag[i]))) != "lic"[i]) return false;
    return true;
}

// Deletes the file once the program showing it has ended (at once when none started), so
// that the editor always gets to read it.
void DeleteWhenEnded(int32_t pid, std::string path) {
    if (pid <= 0 || plat::WaitForProgram(pid, 0)) {
        plat::RemovePrivateFile(path);
        return;
    }
    auto id = std::make_shared<plat::UINT>(0);
    *id = plat::SetTimer(0, 0, kEditorPollMs, [id, pid, path] {
        if (!plat::WaitForProgram(pid, 0)) return;
        plat::RemovePrivateFile(path);
        plat::KillTimer(0, *id);
    });
}

} // namespace

TavrinAbout::TavrinAbout() {
    imgText1.On("Click", &TavrinAbout::imgText1_Click);
    imgHelp.On("Click", &TavrinAbout::imgHelp_Click);
    // One handler serves both links and receives the index of the one clicked.
    lblLink.On("Click", &TavrinAbout::lblLink_Click);
    lblLizenz.On("Click", &TavrinAbout::lblLizenz_Click);
}

void TavrinAbout::InitializeComponent() {
    SetCaption("Tavrin About");
    SetBorderStyle(plat::vbBSNone); // the picture is the whole window
    SetFont(Tahoma(11.25));
    Move(0, 0, float(plat::PixelsToTwips(400)), float(plat::PixelsToTwips(230)));
    SetPicture(ArtworkPicture("TavrinAbout.Picture"));

    imgHelp.Move(368, 8, 24, 24);
    imgHelp.SetPicture(ArtworkPicture("TavrinAbout.imgHelp"));
    imgHelp.SetMousePointer(plat::vbCustom);
    imgBackground.Move(8, 16);
    imgBackground.SetVisible(false);
    imgText1.Move(160, 56, 240, 40);
    imgText1.SetPicture(ArtworkPicture("TavrinAbout.imgText1"));
    imgHand.Move(336, 120, 32, 32);
    imgHand.SetVisible(false);
    imgHand.SetPicture(ArtworkPicture("TavrinAbout.imgHand"));
    Image2.Move(40, 144, 16, 16);
    Image2.SetPicture(ArtworkPicture("TavrinAbout.Image2"));
    Image3.Move(40, 168, 16, 16);
    Image3.SetPicture(ArtworkPicture("TavrinAbout.Image3"));

    // The labels lie on the background picture: transparent, one line high.
    struct LabelDesign {
        plat::Label& label;
        float left, top, width, height;
        plat::Ref<plat::StdFont> font;
        std::string caption;
    } labels[] = {
        {lblKomponente, 24, 8, 121, 23, Tahoma(14.25, true, true), "Komponente"},
        {lblAutor, 64, 112, 131, 18, Tahoma(11.25), "Autor"},
        {lblLink(0), 64, 144, 258, 18, Tahoma(11.25, true), std::string(kAboutWebAddress)},
        {lblLink(1), 64, 168, 215, 18, Tahoma(11.25, true), std::string(kAboutMailAddress)},
        {lblLizenz, 64, 200, 153, 18, Tahoma(11.25, true), "Lizenzinformationen"},
    };
    for (LabelDesign& d : labels) {
        d.label.Move(d.left, d.top, d.width, d.height);
        d.label.SetBackStyle(0);
        d.label.SetFont(d.font);
        d.label.SetAutoSize(true);
        d.label.SetCaption(d.caption);
    }
    lblKomponente.SetForeColor(0x5E524C); // red 76, green 82, blue 94
    lblLink(0).SetTag(std::string(kAboutWebAddress));
    lblLink(1).SetTag("mailto:" + std::string(kAboutMailAddress));
    for (plat::Label* link : {&lblLink(0), &lblLink(1), &lblLizenz})
        link->SetMousePointer(plat::vbCustom);
    lblLizenz.SetVisible(false);
}

void TavrinAbout::Form_Load() {
    // The hidden image takes on the form's picture so that its width and height give the size the
    // form should have.
    imgBackground.SetPicture(Picture());
    Move(Left(), Top(), float(plat::PixelsToTwips(imgBackground.Width())),
         float(plat::PixelsToTwips(imgBackground.Height())));
    const double screenWidth = plat::PixelsToTwips(plat::GetSystemMetrics(plat::SM_CXSCREEN));
    const double screenHeight = plat::PixelsToTwips(plat::GetSystemMetrics(plat::SM_CYSCREEN));
    // Centring must follow the resize because it uses the new size. On a screen 15360 twips wide,
    // a form of 6000 lands at 4680.
    Move(float((screenWidth - Width()) / 2), float((screenHeight - Height()) / 2));
    const auto& app = App();
    lblKomponente.SetCaption(app->Name() + " v" + std::to_string(app->Major()) + "." +
                             std::to_string(app->Minor()) + "." + std::to_string(app->Revision()));
    lblAutor.SetCaption(std::string(kAboutAuthorLine) + std::to_string(CurrentYear()));
    // Completes the custom pointer chosen in InitializeComponent, which needs an icon to show.
    for (plat::MouseTarget* target :
         std::initializer_list<plat::MouseTarget*>{&lblLink(0), &lblLink(1), &lblLizenz, &imgHelp})
        target->SetMouseIcon(imgHand.Picture());
}

void TavrinAbout::Form_Activate() {
    // Checked on activation, not at load, so a tag set on an already loaded form still counts.
    lblLizenz.SetVisible(IsLicenceRequest(Tag()));
}

void TavrinAbout::Form_Click() {
    Unload();
}

void TavrinAbout::imgText1_Click() {
    // The title picture receives the clicks on its own area, so it passes them on to close the
    // form as elsewhere.
    Form_Click();
}

void TavrinAbout::Form_KeyDown(int16_t& KeyCode, int16_t& /*Shift*/) {
    if (KeyCode == kKeyF1) imgHelp_Click();
}

void TavrinAbout::imgHelp_Click() {
    const std::string program = GetHelpPath() + std::string(kHelpProgram);
    const std::string parameters = "/" + App()->Name();
    // Passed as the working directory of the help program. The call's result is dropped, so a
    // failed start shows no message.
    const std::string folder = GetHelpPath();
    (void)plat::ShellExecuteA(hWnd(), "Open", program.c_str(), parameters.c_str(), folder.c_str(),
                              kShowMaximized);
}

void TavrinAbout::lblLink_Click(int16_t& Index) {
    if (!lblLink.Exists(Index)) return; // no such link: nothing to open, nothing reported
    const std::string target = lblLink(Index).Tag();
    (void)plat::ShellExecuteA(hWnd(), "Open", target.c_str(), "", App()->Folder().c_str(),
                              kShowNormal);
}

void TavrinAbout::lblLizenz_Click() {
    // The licence file keeps its name, but in a new folder of this user's own: a shared
    // fixed place would let others read it or lead the write through a link put there.
    std::string path;
    try {
        const std::vector<uint8_t> bytes =
            plat::LoadResData(App()->Instance(), kLicenceId, kLicenceType);
        const std::string_view name = kLicenceFile.substr(kLicenceFile.find_last_of('\\') + 1);
        path = plat::WritePrivateFile(name, std::string(bytes.begin(), bytes.end()));
    } catch (const plat::VbError&) {
        return; // no licence text, or it cannot be written: nothing to show
    }
    // Through the shell, so that the start is recorded (and only recorded where the shell
    // starts nothing); the path is quoted so that it stays one argument whatever it holds.
    int32_t editor = 0;
    try {
        editor = plat::Shell(std::string(kEditor) + plat::QuoteCommandLineArgument(path), kShowNormal);
    } catch (const plat::VbError&) {
        // No editor: the file goes again at once.
    }
    plat::DoEvents();
    DeleteWhenEnded(editor, path);
}

std::string TavrinAbout::GetHelpPath() {
    std::string path = ReadRegString(std::string(kRegPath));
    // The empty test must come first, as back() on an empty string is undefined. "C:\Apps" gives
    // "C:\Apps\TavrinHelp\", and a missing registry value gives "\TavrinHelp\".
    if (path.empty() || path.back() != '\\') path += '\\';
    return path + std::string(kHelpFolder);
}

std::string TavrinAbout::ReadRegString(const std::string& RegPath) {
    // RegRead raises an error for a missing value; this turns it, or a failure to create the shell
    // object, into an empty string.
    try {
        return plat::CStr(plat::Dispatch(plat::CreateObject("WScript.Shell"))
                              .Call("RegRead", {plat::Variant(RegPath)}));
    } catch (const plat::VbError&) {
        return "";
    }
}

void TavrinAbout::TextSave(const std::string& Filename, const std::string& Text) {
    plat::TextFile file(Filename, plat::FileMode::Output);
    file.Write(Text);
    file.Close();
}

void ShowAboutDialog() {
    // Modal, so the call returns after the form has closed.
    plat::DefaultInstance<TavrinAbout>().Show(plat::vbModal);
}

} // namespace tavrin
