// The server loader: the registry path from a ProgID to a server file, and the failures on
// the way (unknown ProgID, malformed class identifier, a file that cannot be loaded, a
// library that is no server). Loading a real server is tested with the control library.

#include "automation/class_factory.h"
#include "framework/server_loader.h"
#include "support/errors.h"
#include "support/temp_dir.h"
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace plat;

void SetText(const std::string& path, const std::string& text) {
    HKEY key = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const uint8_t*>(text.c_str()), DWORD(text.size() + 1));
    RegCloseKey(key);
}

class ServerLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("TAVRIN_REGISTRY", (dir / "registry.txt").c_str(), 1); }
    void TearDown() override { SetClassResolver(nullptr); }
    // Registers a ProgID with a class identifier text and a server file.
    static void Register(const std::string& progid, const std::string& clsid, const std::string& file) {
        SetText(progid + "\\CLSID", clsid);
        SetText("CLSID\\" + clsid + "\\InprocServer32", file);
    }
    testsupport::TempDir dir;
};

TEST_F(ServerLoaderTest, FollowsTheProgIdToTheServerFile) {
    Register("Test.Thing", "{0A1B2C3D-0000-0000-0000-000000000001}", "/srv/thing.so");
    EXPECT_EQ(RegisteredServer("test.THING"), "/srv/thing.so");
    // The class identifier is found in any letter case and with or without braces.
    SetText("Test.Lower\\CLSID", "0a1b2c3d-0000-0000-0000-000000000001");
    EXPECT_EQ(RegisteredServer("Test.Lower"), "/srv/thing.so");
    EXPECT_FALSE(RegisteredServer("Test.Unknown"));
    EXPECT_FALSE(RegisteredServer(""));
    SetText("Test.Bad\\CLSID", "not a guid");
    EXPECT_FALSE(RegisteredServer("Test.Bad"));
    EXPECT_FALSE(CreateFromServer("Test.Bad"));
}

TEST_F(ServerLoaderTest, CreationFailsCleanlyWhenNoServerCreatesTheClass) {
    InstallServerLoader();
    EXPECT_EQ(testsupport::ErrorOf([] { CreateObject("Test.Unknown"); }), err::CannotCreateObject);
    Register("Test.Missing", "{0A1B2C3D-0000-0000-0000-000000000002}", dir / "missing.so");
    EXPECT_EQ(testsupport::ErrorOf([] { CreateObject("Test.Missing"); }), err::CannotCreateObject);
    // The platform library itself loads but has no DllGetClassObject.
    const std::string platform = ModulePath(reinterpret_cast<const void*>(&InstallServerLoader));
    ASSERT_NE(platform.find("libtavrin_platform.so"), std::string::npos) << platform;
    Register("Test.NoServer", "{0A1B2C3D-0000-0000-0000-000000000003}", platform);
    EXPECT_EQ(testsupport::ErrorOf([] { CreateObject("Test.NoServer"); }), err::CannotCreateObject);
    // A library without DllCanUnloadNow is never unloaded.
    EXPECT_EQ(FreeUnusedLibraries(), 0);
}

TEST_F(ServerLoaderTest, HandedOutFactoriesKeepOneReferenceForTheCaller) {
    struct Stub : ServerClassFactory {
        Ref<Object> CreateInstance() override { return nullptr; }
        void LockServer(bool) override {}
    };
    void* out = nullptr;
    {
        Ref<ServerClassFactory> made = MakeRef<Stub>();
        out = HandOutFactory(made);
    }
    Ref<ServerClassFactory> back = TakeFactory(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RefCount(), 1u);
    EXPECT_EQ(HandOutFactory(nullptr), nullptr);
}

} // namespace
