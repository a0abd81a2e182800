// The system's version and visual style, fixed by setters or read from the environment.

#include "win32/sys_info.h"

#include "automation/utf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace plat {
namespace {

std::mutex infoMutex;
std::optional<WindowsVersion> fixedVersion;
std::optional<std::optional<VisualStyle>> fixedStyle; // set: the setter decided

// "5.1", "10.0.19045", "4.10.1998.1": two to four decimal numbers separated by dots.
std::optional<WindowsVersion> ParseVersion(std::string_view text) {
    DWORD parts[4] = {0, 0, 0, VER_PLATFORM_WIN32_NT};
    size_t count = 0;
    while (count < 4) {
        size_t digits = 0;
        uint64_t value = 0;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
            value = value * 10 + uint64_t(text[digits] - '0');
            if (value > 0xFFFFFFFFu) return std::nullopt;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        parts[count++] = DWORD(value);
        text.remove_prefix(digits);
        if (text.empty()) break;
        if (text[0] != '.') return std::nullopt;
        text.remove_prefix(1);
    }
    if (count < 2 || !text.empty()) return std::nullopt;
    WindowsVersion v;
    v.major = parts[0];
    v.minor = parts[1];
    v.build = count > 2 ? parts[2] : 0;
    v.platformId = parts[3];
    v.servicePack.clear();
    return v;
}

bool IsClassicName(std::string_view name) {
    constexpr std::string_view classic = "classic";
    return name.empty() ||
           (name.size() == classic.size() &&
            std::equal(name.begin(), name.end(), classic.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }));
}

} // namespace

WindowsVersion CurrentWindowsVersion() {
    {
        std::lock_guard lock(infoMutex);
        if (fixedVersion) return *fixedVersion;
    }
    if (const char* env = std::getenv("TAVRIN_WINDOWS_VERSION"))
        if (auto v = ParseVersion(env)) return *v;
    return WindowsVersion{};
}

std::optional<VisualStyle> CurrentVisualStyle() {
    {
        std::lock_guard lock(infoMutex);
        if (fixedStyle) return *fixedStyle;
    }
    const char* env = std::getenv("TAVRIN_VISUAL_STYLE");
    if (!env) return VisualStyle{};
    if (IsClassicName(env)) return std::nullopt;
    VisualStyle style;
    style.colorName = env;
    return style;
}

void SetWindowsVersion(WindowsVersion version) {
    std::lock_guard lock(infoMutex);
    fixedVersion = std::move(version);
}

void SetVisualStyle(std::optional<VisualStyle> style) {
    std::lock_guard lock(infoMutex);
    fixedStyle = std::move(style);
}

void ResetSystemInfo() {
    std::lock_guard lock(infoMutex);
    fixedVersion.reset();
    fixedStyle.reset();
}

BOOL GetVersionExA(OSVERSIONINFOA* info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE_;
    }
    if (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE_;
    }
    const WindowsVersion v = CurrentWindowsVersion();
    info->dwMajorVersion = v.major;
    info->dwMinorVersion = v.minor;
    info->dwBuildNumber = v.build;
    info->dwPlatformId = v.platformId;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    std::memcpy(info->szCSDVersion, v.servicePack.data(),
                std::min(v.servicePack.size(), sizeof info->szCSDVersion - 1));
    return TRUE_;
}

HRESULT GetCurrentThemeName(WCHAR* themeFileName, int32_t maxNameChars, WCHAR* colorBuff,
                            int32_t maxColorChars, WCHAR* sizeBuff, int32_t maxSizeChars) {
    const std::optional<VisualStyle> style = CurrentVisualStyle();
    if (!style) return E_PROP_ID_UNSUPPORTED;
    struct Target {
        WCHAR* buffer;
        int32_t capacity;
        std::u16string text;
    } targets[] = {{themeFileName, maxNameChars, Utf8ToUtf16(style->fileName)},
                   {colorBuff, maxColorChars, Utf8ToUtf16(style->colorName)},
                   {sizeBuff, maxSizeChars, Utf8ToUtf16(style->sizeName)}};
    for (const Target& t : targets) {
        if (!t.buffer) continue;
        if (t.capacity <= 0) return E_INVALIDARG;
        if (t.text.size() + 1 > size_t(t.capacity)) return E_NOT_SUFFICIENT_BUFFER;
    }
    for (const Target& t : targets) {
        if (!t.buffer) continue;
        std::copy(t.text.begin(), t.text.end(), t.buffer);
        t.buffer[t.text.size()] = u'\0';
    }
    return S_OK;
}

} // namespace plat
