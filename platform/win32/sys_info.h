#pragma once
// System information: the version of the system and the visual style in use.
//
// By default the system is Windows XP (5.1, build 2600, NT family) with the "Luna" style in
// its "NormalColor" scheme. Both can be changed for a process: through the setters below,
// or, while no setter was used, through the environment:
//   TAVRIN_WINDOWS_VERSION  "major.minor[.build[.platform]]", e.g. "5.0" or "10.0.19045"
//                           (platform 2, the NT family, unless given);
//   TAVRIN_VISUAL_STYLE     the colour scheme name ("NormalColor", "Metallic", "HomeStead",
//                           ...) of the Luna style; "" or "classic" for the classic look
//                           (no visual style).
// A value of TAVRIN_WINDOWS_VERSION that is no version is ignored (the default holds).

#include "win32/errors.h"
#include "win32/types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

using WCHAR = char16_t;
using HRESULT = int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_INVALIDARG = int32_t(0x80070057u);
inline constexpr HRESULT E_NOT_SUFFICIENT_BUFFER = int32_t(0x8007007Au);
// No visual style is active (the classic look).
inline constexpr HRESULT E_PROP_ID_UNSUPPORTED = int32_t(0x80070490u);

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// The ANSI version record, 148 bytes: set dwOSVersionInfoSize to 148 before the call.
struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    char szCSDVersion[128] = {};
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

struct WindowsVersion {
    DWORD major = 5;
    DWORD minor = 1;
    DWORD build = 2600;
    DWORD platformId = VER_PLATFORM_WIN32_NT;
    std::string servicePack = "Service Pack 3";
    bool operator==(const WindowsVersion&) const = default;
};

// The three names of a visual style, as GetCurrentThemeName reports them.
struct VisualStyle {
    std::string fileName = "C:\\WINDOWS\\resources\\Themes\\Luna\\Luna.msstyles";
    std::string colorName = "NormalColor";
    std::string sizeName = "NormalSize";
    bool operator==(const VisualStyle&) const = default;
};

// Fills the record; FALSE with ERROR_INSUFFICIENT_BUFFER when its size field is not 148
// (the record is then left alone), FALSE with ERROR_INVALID_PARAMETER for no record.
BOOL GetVersionExA(OSVERSIONINFOA* info);

// The visual style's file name, colour scheme and size name, each written with its NUL
// into a buffer of that many characters (a null buffer is skipped). E_PROP_ID_UNSUPPORTED
// without a visual style and E_NOT_SUFFICIENT_BUFFER when a name does not fit; the buffers
// are then left as they were. UTF-16, as the system's wide strings are.
HRESULT GetCurrentThemeName(WCHAR* themeFileName, int32_t maxNameChars, WCHAR* colorBuff,
                            int32_t maxColorChars, WCHAR* sizeBuff, int32_t maxSizeChars);

// The version and style in use now.
WindowsVersion CurrentWindowsVersion();
std::optional<VisualStyle> CurrentVisualStyle(); // nothing: the classic look

// Fix the version and the style for the process (a style of nothing: the classic look);
// ResetSystemInfo goes back to the environment and the defaults.
void SetWindowsVersion(WindowsVersion version);
void SetVisualStyle(std::optional<VisualStyle> style);
void ResetSystemInfo();

} // namespace plat
