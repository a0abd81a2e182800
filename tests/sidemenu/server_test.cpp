// The in-process server: registration round trip, creation by ProgID through the registry,
// binding by DISPID through the default members, unloading, the version resource.

#include "menu_fixture.h"

#include "automation/class_factory.h"
#include "framework/hosting.h"
#include "framework/server_loader.h"
#include "sidemenu/server.h"
#include "win32/registry.h"

namespace tavrin::test {
namespace {

// Reads a text value below HKEY_CLASSES_ROOT; an empty value name means the key's default value. A
// missing key, a missing value and a failed query all give nullopt, so callers that must tell a
// missing key from a missing value use KeyExists.
std::optional<std::string> Text(const std::string& path, const char* value = "") {
    plat::HKEY key = 0;
    if (plat::RegOpenKeyExA(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, plat::KEY_QUERY_VALUE, &key) !=
        plat::ERROR_SUCCESS)
        return std::nullopt;
    // The buffer is zero-filled and the result is built as a C string, so the text ends at the
    // first zero byte.
    char data[1024] = {};
    plat::DWORD size = sizeof data, type = 0;
    plat::LSTATUS status =
        plat::RegQueryValueExA(key, value, nullptr, &type, reinterpret_cast<uint8_t*>(data), &size);
    // The key is closed before the status is examined, so the failing path releases it too.
    plat::RegCloseKey(key);
    if (status != plat::ERROR_SUCCESS) return std::nullopt;
    return std::string(data);
}

// Serves keys whose mere presence matters, such as Control, and checks after unregistration that a
// key itself is gone and not just its default value.
bool KeyExists(const std::string& path) {
    plat::HKEY key = 0;
    if (plat::RegOpenKeyExA(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, plat::KEY_QUERY_VALUE, &key) !=
        plat::ERROR_SUCCESS)
        return false;
    plat::RegCloseKey(key);
    return true;
}

// Creates the key when needed and sets its default value. A failed ASSERT_EQ leaves only this
// helper; the calling test runs on with the failure recorded.
void SetText(const std::string& path, const std::string& text) {
    plat::HKEY key = 0;
    ASSERT_EQ(plat::RegCreateKeyExA(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                    nullptr, &key, nullptr),
              plat::ERROR_SUCCESS);
    // The size includes the terminating zero, hence one more than the length of the text.
    plat::RegSetValueExA(key, "", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(text.c_str()),
                         plat::DWORD(text.size() + 1));
    plat::RegCloseKey(key);
}

// The fixture gives each test its own registry file, but the class table and the class resolver
// outlive a test, so changes to them have to be undone in TearDown.
class ServerTest : public SideMenuTest {
protected:
    void TearDown() override {
        plat::SetClassResolver(nullptr);
        RegisterLibraryClasses(); // back in the class table for the other tests
        SideMenuTest::TearDown();
    }
    static std::string Clsid() { return xpSideMenuClass().guid.ToString(); }
};

TEST_F(ServerTest, RegistrationEntersTheCreatableClassesAndUnregistrationRemovesOnlyThem) {
    // A foreign class is entered beforehand. Unregistration must leave it alone, which the checks
    // at the end confirm by reading back both values.
    SetText("Other.Thing\\CLSID", "{00000000-0000-0000-0000-000000000001}");
    SetText("CLSID\\{00000000-0000-0000-0000-000000000001}\\InprocServer32", "/other.so");
    ASSERT_EQ(DllRegisterServer(), plat::S_OK);

    EXPECT_EQ(Text("TavrinSideMenu.xpSideMenu\\CLSID"), Clsid());
    // The path read here is the reference for the type library entry and for RegisteredServer
    // further down, so all three must name the same file.
    const std::optional<std::string> file = Text("CLSID\\" + Clsid() + "\\InprocServer32");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("libTavrinSideMenu.so"), std::string::npos) << *file;
    EXPECT_EQ(Text("CLSID\\" + Clsid() + "\\ProgID"), "TavrinSideMenu.xpSideMenu");
    EXPECT_TRUE(KeyExists("CLSID\\" + Clsid() + "\\Control"));
    EXPECT_EQ(Text("TavrinSideMenu.Error\\CLSID"), ErrorClass().guid.ToString());
    EXPECT_EQ(Text("TavrinSideMenu.SpEv\\CLSID"), SpEvClass().guid.ToString());
    // The global objects have a CLSID of their own, but only the control carries the Control key.
    EXPECT_FALSE(KeyExists("CLSID\\" + ErrorClass().guid.ToString() + "\\Control"));
    const std::string lib = "TypeLib\\" + TavrinTypeLib().guid.ToString() + "\\6.5";
    EXPECT_EQ(Text(lib), "TavrinSideMenu");
    EXPECT_EQ(Text(lib + "\\0\\linux"), file);
    // The ProgID is written in lower case on purpose: the look-up must ignore case.
    EXPECT_EQ(plat::RegisteredServer("tavrinsidemenu.xpsidemenu"), file);

    ASSERT_EQ(DllUnregisterServer(), plat::S_OK);
    for (const char* progid : {"TavrinSideMenu.xpSideMenu", "TavrinSideMenu.Error", "TavrinSideMenu.SpEv"})
        EXPECT_FALSE(KeyExists(progid)) << progid;
    EXPECT_FALSE(KeyExists("CLSID\\" + Clsid()));
    EXPECT_FALSE(KeyExists("TypeLib\\" + TavrinTypeLib().guid.ToString()));
    // The shared CLSID key has to survive, since the foreign class still hangs below it.
    EXPECT_TRUE(KeyExists("CLSID"));
    EXPECT_EQ(Text("Other.Thing\\CLSID"), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(Text("CLSID\\{00000000-0000-0000-0000-000000000001}\\InprocServer32"), "/other.so");
    EXPECT_FALSE(plat::RegisteredServer("TavrinSideMenu.xpSideMenu"));
}

TEST_F(ServerTest, AHostThatKnowsOnlyTheProgIdGetsTheControlThroughTheRegistry) {
    ASSERT_EQ(DllRegisterServer(), plat::S_OK);
    // Taking the class out of the in-process table leaves the registry as the only source. The
    // throw on the next line shows that nothing else can create it until the loader is installed.
    ASSERT_TRUE(plat::UnregisterClass("TavrinSideMenu.xpSideMenu")); // nothing known in process
    EXPECT_THROW(plat::CreateObject("TavrinSideMenu.xpSideMenu"), plat::VbError);
    plat::InstallServerLoader();

    Ref<plat::ControlSite> s = Host().AddControl("TavrinSideMenu.xpSideMenu", "Menu");
    ASSERT_TRUE(s->Control());
    Ref<plat::Object> control(s->Control());
    // The live control keeps the library in use, so the attempt to free unused libraries releases
    // none.
    EXPECT_EQ(DllCanUnloadNow(), plat::S_FALSE);
    EXPECT_EQ(plat::FreeUnusedLibraries(), 0);

    // Late binding by DISPID only: Groups, Add, and the default members Group, Items, Item.
    auto get = [](const Ref<plat::Object>& o, plat::DispId id, plat::Args args = {}) {
        return plat::CObj(o->Invoke(id, plat::InvokeKind::PropertyGet, args));
    };
    // Both helpers take args by value because Invoke wants a non-const reference, to which a
    // braced temporary could not bind.
    auto call = [](const Ref<plat::Object>& o, plat::DispId id, plat::Args args) {
        return o->Invoke(id, plat::InvokeKind::Method, args);
    };
    Ref<plat::Object> groups = get(control, PropId(0x0E));
    call(groups, MethodId(0x00), {Variant("First")});
    // The default member of the groups collection, called with 1, gives the group. The group's own
    // default member, called without arguments, gives its items, and theirs, called with 2, gives
    // the item "Two".
    Ref<plat::Object> group = get(groups, kDispIdValue, {Variant(int32_t(1))});
    Ref<plat::Object> items = get(group, kDispIdValue);
    call(items, MethodId(0x00), {Variant("One")});
    call(items, MethodId(0x00), {Variant("Two")});
    Ref<plat::Object> item = get(get(group, kDispIdValue), kDispIdValue, {Variant(int32_t(2))});
    EXPECT_EQ(plat::CStr(plat::Dispatch(item).Get("Text")), "Two");
    EXPECT_EQ(plat::CStr(plat::Dispatch(group).Get("Caption")), "First");

    // Every reference into the library must go before it reports that it can unload: the objects,
    // the control on the form and the site. RemoveControl needs the site, so s is released after
    // it.
    item.reset();
    items.reset();
    group.reset();
    groups.reset();
    control.reset();
    Host().RemoveControl(*s);
    s.reset();
    EXPECT_EQ(DllCanUnloadNow(), plat::S_OK);
    // Being ready to unload does not unload anything: the server stays loaded until
    // FreeUnusedLibraries releases it.
    EXPECT_EQ(plat::LoadedServerCount(), 1);
    EXPECT_EQ(plat::FreeUnusedLibraries(), 1);
    EXPECT_EQ(plat::LoadedServerCount(), 0);
    ASSERT_EQ(DllUnregisterServer(), plat::S_OK);
}

TEST_F(ServerTest, TheFactoryServesOnlyTheLibrarysClasses) {
    // The pointer starts with a non-null value, so finding nullptr afterwards proves that the
    // failing call cleared it.
    void* factory = reinterpret_cast<void*>(1);
    plat::Guid unknown = plat::Guid::Of("00000000-0000-0000-0000-000000000042");
    EXPECT_EQ(DllGetClassObject(&unknown, nullptr, &factory), plat::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(DllGetClassObject(&unknown, nullptr, nullptr), plat::E_POINTER);

    plat::Guid clsid = xpSideMenuClass().guid;
    ASSERT_EQ(DllGetClassObject(&clsid, nullptr, &factory), plat::S_OK);
    EXPECT_EQ(DllCanUnloadNow(), plat::S_FALSE); // a factory is out
    // TakeFactory puts the raw pointer under a Ref, so resetting f gives up the factory.
    Ref<plat::ServerClassFactory> f = plat::TakeFactory(factory);
    // The lock belongs to the library and not to the factory: it still holds after this factory is
    // released. A second factory is therefore fetched to undo it, and only when that one is gone
    // too may the library unload.
    f->LockServer(true);
    f.reset();
    EXPECT_EQ(DllCanUnloadNow(), plat::S_FALSE); // locked
    ASSERT_EQ(DllGetClassObject(&clsid, nullptr, &factory), plat::S_OK);
    f = plat::TakeFactory(factory);
    f->LockServer(false);
    f.reset();
    EXPECT_EQ(DllCanUnloadNow(), plat::S_OK);
}

// Every object the factory hands out keeps the library loaded while a host holds it: the
// control and the two global objects alike.
TEST_F(ServerTest, LiveObjectsOfEveryClassKeepTheLibraryLoaded) {
    // Each round must end with S_OK, so a reference leaked by one class is caught in its own round
    // and does not blur the next.
    for (const plat::CoClassInfo* c : {&xpSideMenuClass(), &ErrorClass(), &SpEvClass()}) {
        void* factory = nullptr;
        ASSERT_EQ(DllGetClassObject(&c->guid, nullptr, &factory), plat::S_OK) << c->name;
        Ref<plat::ServerClassFactory> f = plat::TakeFactory(factory);
        Ref<plat::Object> object = f->CreateInstance();
        ASSERT_TRUE(object) << c->name;
        // The factory holds the library as well, so it is released first; the S_FALSE that follows
        // can then come only from the object.
        f.reset();
        EXPECT_EQ(DllCanUnloadNow(), plat::S_FALSE) << c->name;
        object.reset();
        EXPECT_EQ(DllCanUnloadNow(), plat::S_OK) << c->name;
    }
}

TEST_F(ServerTest, TheVersionResourceAndTheToolboxBitmapAreReadable) {
    EXPECT_STREQ(TavrinVersionValue("FileVersion"), "2.08");
    EXPECT_STREQ(TavrinVersionValue("ProductVersion"), "2.08");
    EXPECT_STREQ(TavrinVersionValue("ProductName"), "TavrinSideMenu");
    EXPECT_STREQ(TavrinVersionValue("InternalName"), "TavrinSideMenu");
    EXPECT_STREQ(TavrinVersionValue("FileDescription"), "Tavrin: Steuerelemente im XP-Design");
    EXPECT_STREQ(TavrinVersionValue("OLESelfRegister"), "");
    // A name that the resource does not contain gives a null pointer.
    EXPECT_EQ(TavrinVersionValue("Comments"), nullptr);
    int32_t w = 0, h = 0;
    const uint32_t* pixels = nullptr;
    ASSERT_TRUE(TavrinResourceBitmap(30000, &w, &h, &pixels));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 15);
    EXPECT_NE(pixels, nullptr);
    // The neighbouring number has no bitmap, so the look-up must report failure instead of handing
    // out another picture.
    EXPECT_FALSE(TavrinResourceBitmap(30001, &w, &h, &pixels));
}

} // namespace
} // namespace tavrin::test
