#pragma once
// Automation objects in Lua. A proxy is a userdata holding a counted reference:
//
//   obj.Name            property get by name (a property that takes arguments gives a
//                       function: obj.List(3))
//   obj.Name = v        property put; objects are put by reference (menu.Font = f)
//   obj:Method(a, b)    method call; nil stands for a missing optional argument
//   obj(a, b)           the default member (DISPID 0): menu.Groups(1).Items(2)
//   a == b              the same object; any proxy of no object equals host.Nothing
//
// Whether a name is a property or a method comes from the object's type information (for
// a sited control, the control's own interface where the extender passes a name on); for
// objects without it, the framework's methods Move, Show and Hide are methods and every
// other name a property. Proxies of forms offer the host's form methods before the form's
// own members.

#include "automation/object.h"

#include <optional>
#include <string>
#include <string_view>

struct lua_State;
struct luaL_Reg;

namespace host {

// Implemented by objects whose members are not described by type information (the
// script's own objects): whether a name is a method, or nothing when it is unknown.
class ScriptedMembers {
  public:
    virtual ~ScriptedMembers() = default;
    virtual std::optional<bool> IsMethod(std::string_view name) const = 0;
};

// Creates the proxy metatables.
void OpenProxies(lua_State* L);
// Adds host methods to the proxies of forms.
void AddFormMethods(lua_State* L, const luaL_Reg* methods);

// Pushes a proxy of the object; a null reference gives a proxy of no object.
void PushObject(lua_State* L, plat::Ref<plat::Object> object);
// The reference a proxy holds, or null when the value is no proxy.
const plat::Ref<plat::Object>* ToObject(lua_State* L, int index);
// The object of an argument: ScriptError when it is no proxy, 91 when it holds no object.
plat::Ref<plat::Object> CheckObject(lua_State* L, int index, const char* function);

} // namespace host
