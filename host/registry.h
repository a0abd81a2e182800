#pragma once
// The platform registry from scripts, with key paths such as
// "HKEY_CURRENT_USER\Software\Tavrin" (roots also as HKCU, HKCR, HKLM):
//   host.RegSet(keypath, name, value [, type])  text values are REG_SZ and integers
//                                               REG_DWORD unless the type ("REG_SZ",
//                                               "REG_EXPAND_SZ", "REG_DWORD") says otherwise
//   host.RegGet(keypath, name)                  the value, or nil when it is absent
//   host.RegDelete(keypath [, name])            the value, or the key (without sub keys)
// An empty or nil name is the key's default value.

struct lua_State;

namespace host {

void OpenRegistry(lua_State* L);

} // namespace host
