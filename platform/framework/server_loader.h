#pragma once
// In-process servers: shared libraries that create their classes for hosts which know only
// a ProgID. A server exports, with C linkage,
//
//     HRESULT DllGetClassObject(const plat::Guid* clsid, const plat::Guid* iid, void** factory);
//     HRESULT DllCanUnloadNow();
//     HRESULT DllRegisterServer();
//     HRESULT DllUnregisterServer();
//
// and registers itself in HKEY_CLASSES_ROOT: <ProgID>\CLSID names the class identifier,
// CLSID\{clsid}\InprocServer32 the library's file. The loader installed by
// InstallServerLoader follows that path: ProgID -> CLSID -> server file -> load the library
// -> DllGetClassObject -> class factory -> a new object. A loaded library stays loaded until
// FreeUnusedLibraries finds that its DllCanUnloadNow answers S_OK.

#include "automation/guid.h"
#include "automation/object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

// The class factory a server's DllGetClassObject hands out, with one reference that the
// caller owns (released with ReleaseFactory).
class ServerClassFactory : public Object {
public:
    // A new object of the factory's class (errors are raised as VbError).
    virtual Ref<Object> CreateInstance() = 0;
    // Keeps the server loaded while locked (counted).
    virtual void LockServer(bool lock) = 0;
};

// Hands a factory to a caller of DllGetClassObject (one reference in *out), and takes it
// back from such a pointer.
void* HandOutFactory(Ref<ServerClassFactory> factory);
Ref<ServerClassFactory> TakeFactory(void* handedOut);

using DllGetClassObjectProc = HRESULT (*)(const Guid* clsid, const Guid* iid, void** factory);
using DllCanUnloadNowProc = HRESULT (*)();

// The server file registered for a ProgID (through its CLSID), or nothing.
std::optional<std::string> RegisteredServer(std::string_view progid);

// Creates an object of a registered class from its server; null when the ProgID is not
// registered. Raises 429 when the server cannot be loaded or does not create the class.
Ref<Object> CreateFromServer(std::string_view progid);

// Makes CreateObject fall back to registered servers (SetClassResolver).
void InstallServerLoader();

// Unloads every server library loaded here whose DllCanUnloadNow answers S_OK; returns the
// number unloaded.
int32_t FreeUnusedLibraries();
// Number of server libraries loaded by the loader now.
int32_t LoadedServerCount();

// The absolute file of the executable or shared library that contains the address; empty
// when it cannot be found.
std::string ModulePath(const void* inside);

} // namespace plat
