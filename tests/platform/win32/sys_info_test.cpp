// System version and visual style: the record, the theme names, setters and environment.

#include "win32/sys_info.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace plat;

namespace {

class SysInfoTest : public ::testing::Test {
  protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        ResetSystemInfo();
        unsetenv("TAVRIN_WINDOWS_VERSION");
        unsetenv("TAVRIN_VISUAL_STYLE");
    }
    static OSVERSIONINFOA Version() {
        OSVERSIONINFOA info;
        info.dwOSVersionInfoSize = sizeof info;
        EXPECT_EQ(GetVersionExA(&info), TRUE_);
        return info;
    }
    // The three names as text, or nothing when the call failed.
    static std::optional<std::array<std::u16string, 3>> ThemeNames() {
        WCHAR file[260], color[255], size[255];
        if (GetCurrentThemeName(file, 260, color, 255, size, 255) != S_OK) return std::nullopt;
        return std::array<std::u16string, 3>{file, color, size};
    }
};

TEST_F(SysInfoTest, DefaultIsWindowsXpWithLunaInItsBlueScheme) {
    OSVERSIONINFOA v = Version();
    EXPECT_EQ(v.dwMajorVersion, 5u);
    EXPECT_EQ(v.dwMinorVersion, 1u);
    EXPECT_EQ(v.dwBuildNumber, 2600u);
    EXPECT_EQ(v.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_STREQ(v.szCSDVersion, "Service Pack 3");
    auto names = ThemeNames();
    ASSERT_TRUE(names);
    EXPECT_EQ((*names)[0], u"C:\\WINDOWS\\resources\\Themes\\Luna\\Luna.msstyles");
    EXPECT_EQ((*names)[1], u"NormalColor");
    EXPECT_EQ((*names)[2], u"NormalSize");
}

TEST_F(SysInfoTest, VersionRecordOfTheWrongSizeIsRefusedAndLeftAlone) {
    OSVERSIONINFOA info;
    info.dwOSVersionInfoSize = 156;
    EXPECT_EQ(GetVersionExA(&info), FALSE_);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(info.dwMajorVersion, 0u);
    EXPECT_EQ(GetVersionExA(nullptr), FALSE_);
}

TEST_F(SysInfoTest, EnvironmentChoosesVersionAndStyleUntilASetterDecides) {
    struct Case {
        const char* env;
        DWORD major, minor, build, platform;
    } versions[] = {
        {"5.0", 5, 0, 0, 2},    {"6.1.7601", 6, 1, 7601, 2}, {"4.10.1998.1", 4, 10, 1998, 1},
        {"ten", 5, 1, 2600, 2}, {"5.", 5, 1, 2600, 2},       {"5.1.2.3.4", 5, 1, 2600, 2},
    };
    for (const Case& c : versions) {
        setenv("TAVRIN_WINDOWS_VERSION", c.env, 1);
        OSVERSIONINFOA v = Version();
        EXPECT_EQ(v.dwMajorVersion, c.major) << c.env;
        EXPECT_EQ(v.dwMinorVersion, c.minor) << c.env;
        EXPECT_EQ(v.dwBuildNumber, c.build) << c.env;
        EXPECT_EQ(v.dwPlatformId, c.platform) << c.env;
    }
    setenv("TAVRIN_VISUAL_STYLE", "Metallic", 1);
    EXPECT_EQ((*ThemeNames())[1], u"Metallic");
    for (const char* classic : {"", "classic", "Classic"}) {
        setenv("TAVRIN_VISUAL_STYLE", classic, 1);
        EXPECT_FALSE(ThemeNames()) << classic;
    }
    VisualStyle olive;
    olive.colorName = "HomeStead";
    SetVisualStyle(olive);
    SetWindowsVersion({6, 0, 6002, VER_PLATFORM_WIN32_NT, ""});
    EXPECT_EQ((*ThemeNames())[1], u"HomeStead");
    EXPECT_EQ(Version().dwMajorVersion, 6u);
    SetVisualStyle(std::nullopt);
    EXPECT_FALSE(ThemeNames());
}

TEST_F(SysInfoTest, ThemeNamesThatDoNotFitLeaveTheBuffersAlone) {
    WCHAR file[260], color[11], size[255];
    std::fill(std::begin(color), std::end(color), u' ');
    EXPECT_EQ(GetCurrentThemeName(file, 260, color, 11, size, 255), E_NOT_SUFFICIENT_BUFFER);
    EXPECT_EQ(std::u16string(color, 11), std::u16string(11, u' '));
    EXPECT_EQ(GetCurrentThemeName(file, 260, color, 0, size, 255), E_INVALIDARG);
    // "NormalColor" and its NUL fit twelve; unwanted names may be left out.
    WCHAR fits[12];
    EXPECT_EQ(GetCurrentThemeName(nullptr, 0, fits, 12, nullptr, 0), S_OK);
    EXPECT_EQ(std::u16string(fits), u"NormalColor");
    VisualStyle wide;
    wide.colorName = "Grün \xF0\x9F\x8E\xA8"; // outside the basic plane: a surrogate pair
    SetVisualStyle(wide);
    EXPECT_EQ((*ThemeNames())[1], u"Grün \U0001F3A8");
}

} // namespace
