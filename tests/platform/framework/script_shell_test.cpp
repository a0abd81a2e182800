// The scripting shell's RegRead: values by their full path, roots, types and failures.

#include "automation/class_factory.h"
#include "automation/dispatch.h"
#include "framework/script_shell.h"
#include "support/errors.h"
#include "support/temp_dir.h"
#include "win32/registry.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace plat;

class ScriptShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TAVRIN_REGISTRY", (dir / "registry.txt").c_str(), 1);
        HKEY key = 0;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tavrin", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        Set(key, "ApplicationsPath", REG_SZ, std::string("C:\\Tools\0", 9));
        Set(key, "", REG_SZ, "default");
        Set(key, "Count", REG_DWORD, std::string("\x2A\0\0\0", 4));
        Set(key, "Blob", REG_BINARY, "\x01\x02");
        RegCloseKey(key);
    }
    void TearDown() override { unsetenv("TAVRIN_REGISTRY"); }
    static void Set(HKEY key, const char* name, DWORD type, const std::string& data) {
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const uint8_t*>(data.data()),
                                 DWORD(data.size())),
                  ERROR_SUCCESS);
    }
    // RegRead called late-bound by name, as the library calls it.
    static Variant RegRead(const std::string& path) {
        return Dispatch(CreateObject(kScriptShellProgId)).Call("RegRead", {Variant(path)});
    }
    testsupport::TempDir dir;
};

TEST_F(ScriptShellTest, ReadsValuesByTheirFullPath) {
    struct Case {
        const char* path;
        Variant value;
    } cases[] = {
        {"HKCU\\SOFTWARE\\Tavrin\\ApplicationsPath", Variant("C:\\Tools")},
        {"HKEY_CURRENT_USER\\software\\tavrin\\applicationspath", Variant("C:\\Tools")},
        {"hkcu\\Software\\Tavrin\\", Variant("default")}, // the key's default value
        {"HKCU\\Software\\Tavrin\\Count", Variant(int32_t(42))},
    };
    for (const Case& c : cases) {
        Variant got = RegRead(c.path);
        EXPECT_EQ(got.Type(), c.value.Type()) << c.path;
        EXPECT_EQ(CStr(got), CStr(c.value)) << c.path;
    }
}

TEST_F(ScriptShellTest, MissingValuesBadRootsAndOtherTypesRaise) {
    using testsupport::ErrorOf;
    struct Case {
        const char* path;
        int32_t error;
    } cases[] = {
        {"HKCU\\Software\\Tavrin\\Missing", int32_t(0x80070002u)},
        {"HKCU\\Software\\Nowhere\\ApplicationsPath", int32_t(0x80070002u)},
        {"HKLM\\Software\\Tavrin\\ApplicationsPath", int32_t(0x80070002u)},
        {"HKXX\\Software\\Tavrin\\ApplicationsPath", int32_t(0x80070057u)},
        {"ApplicationsPath", int32_t(0x80070057u)},
        {"", int32_t(0x80070057u)},
        {"HKCU\\Software\\Tavrin\\Blob", err::TypeMismatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { RegRead(c.path); }), c.error) << c.path;
}

} // namespace
