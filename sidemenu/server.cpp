// The in-process server: class registration in the process and in the registry, the four
// standard exports and the version resource.

#include "sidemenu/server.h"

#include "automation/class_factory.h"
#include "framework/server_loader.h"
#include "resources/artwork.h"
#include "runtime/App.h"
#include "runtime/Error.h"
#include "runtime/LiveObject.h"
#include "runtime/typelib.h"
#include "sidemenu/xpSideMenu.h"
#include "win32/registry.h"

#include <atomic>
#include <string>
#include <vector>

namespace tavrin {

namespace {

// Both counters are read by DllCanUnloadNow: outstanding LockServer calls and factories still held
// by a client. They are atomic because clients may lock and release from different threads.
std::atomic<int32_t> serverLocks{0};
std::atomic<int32_t> liveFactories{0};

// The class table and the registry use this same name, so a class is found under one ProgID in
// both.
std::string ProgIdOf(const plat::CoClassInfo& coclass) {
    return std::string(kLibraryName) + "." + coclass.name;
}

plat::Ref<plat::Object> NewxpSideMenu() { return plat::MakeRef<xpSideMenu>(); }
plat::Ref<plat::Object> NewError() { return plat::MakeRef<Error>(); }

// The classes this folder creates itself; the others (built by higher folders) are created
// through the process's class table, where they enter themselves.
plat::ClassFactory OwnCreator(const plat::CoClassInfo& c) {
    // Classes are told apart by the address of their info, so callers must pass the original
    // entry; a copy would not be recognised.
    if (&c == &xpSideMenuClass()) return NewxpSideMenu;
    if (&c == &ErrorClass()) return NewError;
    // Null tells DllGetClassObject to try the process's class table instead.
    return nullptr;
}

// Creates one class; counts itself so that the library stays loaded while it exists.
class Factory : public plat::ServerClassFactory {
public:
    explicit Factory(plat::ClassFactory create) : create_(std::move(create)) { ++liveFactories; }
    ~Factory() override { --liveFactories; }
    plat::Ref<plat::Object> CreateInstance() override { return create_(); }
    // The lock count belongs to the library, not to this factory, so a lock outlasts the factory
    // that took it.
    void LockServer(bool lock) override { lock ? ++serverLocks : --serverLocks; }

private:
    plat::ClassFactory create_;
};

// The creatable classes of the type library.
std::vector<const plat::CoClassInfo*> CreatableClasses() {
    // Registration, unregistration and DllGetClassObject all go through this list, so they agree
    // on which classes exist.
    std::vector<const plat::CoClassInfo*> classes;
    for (const plat::CoClassInfo* c : TavrinTypeLib().coclasses)
        if (c->Has(plat::coclass::Creatable)) classes.push_back(c);
    return classes;
}

// Exists for its initializer, which enters the library's own classes in the class table during
// static initialisation; the comma expression just supplies a value to store.
[[maybe_unused]] const bool kRegistered = (RegisterLibraryClasses(), true);

// ---- registry entries below HKEY_CLASSES_ROOT

bool SetText(const std::string& path, const std::string& value) {
    plat::HKEY key = 0;
    if (plat::RegCreateKeyExA(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                              nullptr, &key, nullptr) != plat::ERROR_SUCCESS)
        return false;
    // The size counts the terminating null: a value of 3 characters is written as 4 bytes.
    bool ok = plat::RegSetValueExA(key, "", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                                   plat::DWORD(value.size() + 1)) == plat::ERROR_SUCCESS;
    // Reached whether or not the write succeeded, so an opened key is closed in both cases.
    plat::RegCloseKey(key);
    return ok;
}

// Deletes the keys of a path list, deepest first; keys that hold others' sub keys stay.
void DeleteKeys(const std::vector<std::string>& deepestFirst) {
    // Results are ignored: a key that is already gone does not stop the rest, and unregistering
    // twice does no harm.
    for (const std::string& path : deepestFirst) plat::RegDeleteKeyA(plat::HKEY_CLASSES_ROOT, path.c_str());
}

// The address of a function in this library identifies the module, which gives the library's own
// path rather than the host program's.
std::string LibraryFile() { return plat::ModulePath(reinterpret_cast<const void*>(&RegisterLibraryClasses)); }

std::string TypeLibKey() {
    const plat::TypeLibInfo& lib = TavrinTypeLib();
    // The version is written in plain decimal without padding: major 2 and minor 8 give 2.8.
    return "TypeLib\\" + lib.guid.ToString() + "\\" + std::to_string(lib.major) + "." + std::to_string(lib.minor);
}

// The keys one class owns, deepest first.
std::vector<std::string> ClassKeys(const plat::CoClassInfo& c) {
    const std::string clsid = "CLSID\\" + c.guid.ToString();
    const std::string progid = ProgIdOf(c);
    // Must name each key that RegisterClassEntries writes, sub keys before their parent, because a
    // parent that still has sub keys is not deleted.
    std::vector<std::string> keys = {clsid + "\\InprocServer32", clsid + "\\ProgID", clsid + "\\TypeLib"};
    if (c.Has(plat::coclass::Control)) {
        keys.push_back(clsid + "\\Control");
        keys.push_back(clsid + "\\ToolboxBitmap32");
    }
    keys.push_back(clsid);
    keys.push_back(progid + "\\CLSID");
    keys.push_back(progid);
    return keys;
}

std::vector<std::string> TypeLibKeys() {
    const std::string key = TypeLibKey();
    // The 0 key and the GUID key are not written by name; they come into being as parents of the
    // others. The GUID key goes last and stays while another version is registered below it.
    return {key + "\\0\\linux", key + "\\0", key + "\\FLAGS", key + "\\HELPDIR", key,
            "TypeLib\\" + TavrinTypeLib().guid.ToString()};
}

bool RegisterClassEntries(const plat::CoClassInfo& c, const std::string& file) {
    const std::string clsid = "CLSID\\" + c.guid.ToString();
    const std::string progid = ProgIdOf(c);
    // The chain stops at the first write that fails; entries written before it stay in place.
    bool ok = SetText(progid, c.name) && SetText(progid + "\\CLSID", c.guid.ToString()) &&
              SetText(clsid, c.name) && SetText(clsid + "\\InprocServer32", file) &&
              SetText(clsid + "\\ProgID", progid) && SetText(clsid + "\\TypeLib", TavrinTypeLib().guid.ToString());
    if (ok && c.Has(plat::coclass::Control))
        ok = SetText(clsid + "\\Control", "") && SetText(clsid + "\\ToolboxBitmap32", file + ", 30000");
    return ok;
}

bool RegisterTypeLibEntries(const std::string& file) {
    const std::string key = TypeLibKey();
    // Cuts the file name off: /opt/menu/lib.so gives /opt/menu. A path without a slash is kept
    // whole.
    std::string folder = file.substr(0, file.rfind('/'));
    return SetText(key, TavrinTypeLib().help) && SetText(key + "\\0\\linux", file) && SetText(key + "\\FLAGS", "0") &&
           SetText(key + "\\HELPDIR", folder);
}

struct VersionEntry {
    std::string_view name;
    std::string_view value;
};
// The values are string literals, which TavrinVersionValue relies on when it hands out data() as a
// null-terminated string.
constexpr VersionEntry kVersion[] = {
    {"FileVersion", "2.08"},
    {"ProductVersion", "2.08"},
    {"ProductName", "TavrinSideMenu"},
    {"InternalName", "TavrinSideMenu"},
    {"FileDescription", "Tavrin: Steuerelemente im XP-Design"},
    {"OLESelfRegister", ""},
};

} // namespace

void RegisterLibraryClasses() {
    // This list has to match the classes OwnCreator knows; for another class it would register a
    // null creator.
    for (const plat::CoClassInfo* c : {&xpSideMenuClass(), &ErrorClass()})
        plat::RegisterClass(ProgIdOf(*c), c->guid, OwnCreator(*c));
}

std::string_view VersionValue(std::string_view name) {
    for (const VersionEntry& e : kVersion)
        if (e.name == name) return e.value;
    // An unknown name gives an empty view, where TavrinVersionValue returns null. Names are
    // compared exactly, including case.
    return {};
}

} // namespace tavrin

extern "C" {

plat::HRESULT DllGetClassObject(const plat::Guid* clsid, const plat::Guid* iid, void** factory) {
    (void)iid; // every factory serves the one factory interface
    // The out pointer is checked first and then cleared, so each later failure leaves the caller
    // with null instead of an old value.
    if (!factory) return plat::E_POINTER;
    *factory = nullptr;
    if (!clsid) return plat::E_POINTER;
    for (const plat::CoClassInfo* c : tavrin::CreatableClasses()) {
        if (c->guid != *clsid) continue;
        plat::ClassFactory create = tavrin::OwnCreator(*c);
        if (!create) {
            std::string progid = tavrin::ProgIdOf(*c);
            // The type library lists the class, but it can be created only if it has entered
            // itself in the class table by now.
            if (!plat::ClassIdOf(progid)) return plat::CLASS_E_CLASSNOTAVAILABLE; // not built in
            // progid is captured by value because the factory outlives this call.
            create = [progid] { return plat::CreateObject(progid); };
        }
        *factory = plat::HandOutFactory(plat::MakeRef<tavrin::Factory>(std::move(create)));
        return plat::S_OK;
    }
    return plat::CLASS_E_CLASSNOTAVAILABLE;
}

plat::HRESULT DllCanUnloadNow() {
    bool busy = tavrin::serverLocks > 0 || tavrin::liveFactories > 0 || tavrin::LiveObject::Count() > 0;
    return busy ? plat::S_FALSE : plat::S_OK;
}

plat::HRESULT DllRegisterServer() {
    const std::string file = tavrin::LibraryFile();
    // Without a path nothing is written, since the entries would point nowhere.
    if (file.empty()) return plat::SELFREG_E_CLASS;
    for (const plat::CoClassInfo* c : tavrin::CreatableClasses())
        if (!tavrin::RegisterClassEntries(*c, file)) return plat::SELFREG_E_CLASS;
    // Comes after the classes and has its own error code, so the caller can tell which half
    // failed.
    if (!tavrin::RegisterTypeLibEntries(file)) return plat::SELFREG_E_TYPELIB;
    return plat::S_OK;
}

plat::HRESULT DllUnregisterServer() {
    // Takes the class keys away first, then those of the type library; the result is S_OK even if
    // some keys remain.
    for (const plat::CoClassInfo* c : tavrin::CreatableClasses()) tavrin::DeleteKeys(tavrin::ClassKeys(*c));
    tavrin::DeleteKeys(tavrin::TypeLibKeys());
    return plat::S_OK;
}

const char* TavrinVersionValue(const char* name) {
    // Needed before the loop: comparing a string_view with a null pointer is undefined.
    if (!name) return nullptr;
    for (const tavrin::VersionEntry& e : tavrin::kVersion)
        if (e.name == name) return e.value.data();
    return nullptr;
}

bool TavrinResourceBitmap(int32_t id, int32_t* width, int32_t* height, const uint32_t** pixels) {
    const tavrin::ArtworkImage* image = tavrin::FindArtworkResource(id);
    // Everything is checked before the first write, so on false the caller's variables are
    // unchanged.
    if (!image || !width || !height || !pixels) return false;
    *width = image->width;
    *height = image->height;
    *pixels = image->pixels;
    // The pixels are not copied: the caller receives the artwork's own pointer.
    return true;
}

} // extern "C"
