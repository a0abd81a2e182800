/*
 * Offers small file, sound, list, theme and mouse helpers on one object, to C++ callers and
 * through a dispatch table. Most methods open a Trap under their own name and run their work
 * through it as numbered steps. Results and loop flags live outside the steps and start at their
 * failure value, so a step that raises leaves a defined answer behind. The file methods open,
 * transfer and close in that order, reaching the file through Opened. Theme detection checks the
 * system version first, then matches the colour scheme's name.
 */
#include "utility/SpEv.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "automation/utf.h"
#include "win32/file_find.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/sound.h"
#include "win32/sys_info.h"
#include "win32/text_file.h"

#include <optional>

namespace tavrin {

namespace {

// Creatable by ProgID within the process; the library's registration adds it for hosts.
const bool registered = [] {
    // The factory makes a fresh SpEv on each call, separate from the per-thread one that
    // GlobalSpEv hands out.
    plat::RegisterClass(std::string(kSpEvProgId), SpEvClass().guid,
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<SpEv>()); });
    return true;
}();

// The file a method opened. Under SilentError the steps after a failed open still run:
// they get error 52, as a file number that was never opened does, and are skipped in turn.
plat::TextFile& Opened(std::optional<plat::TextFile>& file) {
    // Callers use this inside a trap step, so the error is raised there and not in the method's
    // own body.
    if (!file) plat::Raise(plat::err::BadFileName);
    return *file;
}

} // namespace

// One instance per thread, made at that thread's first call and kept until the thread ends. State
// set on it in one thread is not seen through this function in another.
const plat::Ref<SpEv>& GlobalSpEv() {
    thread_local const plat::Ref<SpEv> instance = plat::MakeRef<SpEv>();
    return instance;
}

std::string SpEv::TextRead(const std::string& Filename) {
    Trap trap(this, "TextRead");
    std::optional<plat::TextFile> file;
    std::string result;
    trap(10, [&] { file.emplace(Filename, plat::FileMode::Input); });
    // The assignment happens only after a complete read, so a failure here returns an empty string
    // and not part of the text.
    trap(20, [&] { result = Opened(file).Read(Opened(file).Length()); });
    trap(30, [&] { Opened(file).Close(); });
    return result;
}

void SpEv::TextSave(const std::string& Filename, const std::string& Text) {
    Trap trap(this, "TextSave");
    std::optional<plat::TextFile> file;
    trap(10, [&] { file.emplace(Filename, plat::FileMode::Output); });
    trap(20, [&] { Opened(file).Write(Text); });
    trap(30, [&] { Opened(file).Close(); });
}

void SpEv::PlayMusic(const std::string& Filename) {
    Trap trap(this, "PlayMusic");
    trap(10, [&] {
        (void)plat::sndPlaySoundA(Filename.c_str(), plat::SND_ASYNC | plat::SND_NODEFAULT);
    });
}

void SpEv::ListSave(const plat::Variant& List, const std::string& Filename,
                    const std::string& TextBeforeListText, const std::string& TextAfterListText) {
    Trap trap(this, "ListSave");
    std::optional<plat::TextFile> file;
    // Starting at -1, below the first position 0, makes a count that cannot be read behave like an
    // empty list: no entry is written.
    int16_t n = -1;
    int16_t i = 0;
    bool more = false;
    trap(10, [&] { file.emplace(Filename, plat::FileMode::Output); });
    trap(20, [&] {
        // ListCount may come as any number: ListCount - 1 rounds half to even to 16 bits.
        n = plat::CInt(plat::CDbl(plat::Dispatch(plat::CObj(List)).Get("ListCount")) - 1);
    });
    // Positions are 16-bit: stepping past 32767 overflows and ends the loop.
    trap(30, [&] { more = i <= n; });
    while (trap && more) {
        trap(30, [&] {
            plat::Variant entry = plat::Dispatch(plat::CObj(List)).Get("List", {plat::Variant(i)});
            Opened(file).WriteLine(TextBeforeListText + plat::CStr(entry) + TextAfterListText);
        });
        // Stepping is apart from writing so that, under SilentError, an entry that fails does not
        // hold the loop at the same position. The flag is cleared first because CInt may raise;
        // the sum is made in double so that 32768 reaches CInt unwrapped.
        trap(30, [&] {
            more = false;
            i = plat::CInt(double(i) + 1);
            more = i <= n;
        });
    }
    trap(40, [&] { Opened(file).Close(); });
}

void SpEv::ListRead(const plat::Variant& List, const std::string& Filename) {
    Trap trap(this, "ListRead");
    std::optional<plat::TextFile> file;
    std::string line;
    bool more = false;
    trap(10, [&] { file.emplace(Filename, plat::FileMode::Input); });
    trap(20, [&] { more = !Opened(file).Eof(); });
    while (trap && more) {
        // A line that cannot be read ends the loop, so a failing file cannot keep it going.
        trap(20, [&] {
            more = false;
            line = Opened(file).ReadLine();
            more = true;
        });
        // Without this, a failed read would add the previous line to the list a second time.
        if (!more) break;
        trap(20, [&] { plat::Dispatch(plat::CObj(List)).Call("AddItem", {plat::Variant(line)}); });
        // Clearing the flag before asking means that an Eof that raises also ends the loop.
        trap(20, [&] {
            more = false;
            more = !Opened(file).Eof();
        });
    }
    trap(30, [&] { Opened(file).Close(); });
}

// Looks the name up by a directory search and never opens the file. Only a successful search has a
// handle to close.
bool SpEv::FileExists(const std::string& sFile) {
    plat::WIN32_FIND_DATAA data;
    plat::HANDLE search = plat::FindFirstFileA(sFile.c_str(), &data);
    bool result = search != plat::INVALID_HANDLE_VALUE;
    if (result) plat::FindClose(search);
    return result;
}

bool SpEv::IsWinXP() {
    Trap trap(this, "IsWinXP");
    plat::OSVERSIONINFOA info;
    bool result = false;
    trap(10, [&] {
        // The size must be set before the call, which uses it to tell which version structure it
        // was given.
        info.dwOSVersionInfoSize = sizeof info;
        (void)plat::GetVersionExA(&info);
    });
    trap(20, [&] {
        // Version 5.1 passes; 5.0 fails on the minor number and 4.x on the major.
        result = info.dwPlatformId == plat::VER_PLATFORM_WIN32_NT && info.dwMajorVersion > 4 &&
                 info.dwMinorVersion >= 1;
    });
    return result;
}

std::string SpEv::ConvUnicode(std::string s) {
    Trap trap(this, "ConvUnicode");
    std::string result;
    trap(10, [&] { result = s.substr(0, s.find('\0')); }); // no NUL: the whole text
    return result;
}

cActiveXPTheme SpEv::ActiveXPTheme() {
    Trap trap(this, "ActiveXPTheme");
    cActiveXPTheme result = styleClassic;
    std::u16string fileName, colorName, sizeName;
    std::string color;
    bool winXP = false;
    trap(10, [&] { winXP = IsWinXP(); });
    if (!winXP) return styleClassic;
    // The strings need their full length before the call, which writes straight into their storage
    // and is told their sizes as capacities.
    trap(20, [&] {
        fileName.assign(260, u' ');
        colorName.assign(255, u' ');
        sizeName.assign(255, u' ');
    });
    // Preset to a value other than S_OK, so a call that raises is not taken for a success.
    plat::HRESULT hr = -1;
    trap(30, [&] {
        // The buffers' own sizes: where statement 20 failed they are still empty.
        hr = plat::GetCurrentThemeName(fileName.data(), int32_t(fileName.size()), colorName.data(),
                                       int32_t(colorName.size()), sizeName.data(), int32_t(sizeName.size()));
    });
    color = plat::Utf16ToUtf8(colorName);
    trap(40, [&] {
        if (hr == plat::S_OK) {
            (void)ConvUnicode(plat::Utf16ToUtf8(fileName));
            // The buffer still holds its padding after the terminator, so it is cut at the first
            // NUL; otherwise "NormalColor" followed by NUL and spaces would equal none of the
            // names below. When the call failed the text stays uncut, matches nothing and gives
            // styleClassic.
            color = ConvUnicode(color);
            (void)ConvUnicode(plat::Utf16ToUtf8(sizeName));
        }
    });
    IgnoreErrors([&] {
        if (color == "NormalColor")
            result = styleBlue;
        else if (color == "Metallic")
            result = styleSilver;
        else if (color == "HomeStead")
            result = styleOlive;
        else
            result = styleClassic;
    });
    return result;
}

cMouseButton SpEv::MouseButtonPressed() {
    Trap trap(this, "MouseButtonPressed");
    cMouseButton result = mouseNone;
    // The first button found wins, in the order left, right, middle: with left and right both held
    // the answer is mouseLeft.
    trap(10, [&] {
        if (plat::GetAsyncKeyState(plat::VK_LBUTTON) != 0)
            result = mouseLeft;
        else if (plat::GetAsyncKeyState(plat::VK_RBUTTON) != 0)
            result = mouseRight;
        else if (plat::GetAsyncKeyState(plat::VK_MBUTTON) != 0)
            result = mouseMiddle;
    });
    return result;
}

// Built once, on the first call, and shared by all instances. IsWinXP and ConvUnicode are not
// bound, so this table does not offer them to late-bound callers.
const plat::DispatchTable<SpEv>& SpEv::Table() {
    static const plat::DispatchTable<SpEv> table =
        plat::Bind<SpEv>(SpEvInterface())
            .Method("TextRead", &SpEv::TextRead)
            .Method("TextSave", &SpEv::TextSave)
            .Method("PlayMusic", &SpEv::PlayMusic)
            .Method("ListSave", &SpEv::ListSave)
            .Method("ListRead", &SpEv::ListRead)
            .Method("FileExists", &SpEv::FileExists)
            .Method("ActiveXPTheme", &SpEv::ActiveXPTheme)
            .Method("MouseButtonPressed", &SpEv::MouseButtonPressed);
    return table;
}

} // namespace tavrin
