#include "proxy.h"

#include "convert.h"
#include "guard.h"

#include "automation/dispatch.h"
#include "automation/error.h"
#include "automation/type_info.h"
#include "framework/form.h"
#include "framework/site.h"
#include "framework/user_control.h"

#include <algorithm>
#include <lua.hpp>
#include <new>

namespace host {

namespace {

constexpr const char* kObjectMeta = "tavrin.Object";
constexpr const char* kFormMeta = "tavrin.Form";
constexpr const char* kFormMethods = "tavrin.FormMethods";
constexpr const char* kMarker = "__tavrin_object";

// An IndexedProperty has at least one required parameter, so it cannot be read until the script
// supplies arguments.
enum class MemberKind { Property, IndexedProperty, Method };
struct Member {
    MemberKind kind = MemberKind::Property;
    bool color = false; // an OLE colour: system colours read back unsigned
};

// The type information that describes `name` on the object. A site passes names it does
// not know itself on to its control, which then describes them.
const plat::InterfaceInfo* InfoFor(plat::Object& object, std::string_view name) {
    if (auto* site = dynamic_cast<plat::ControlSite*>(&object)) {
        plat::UserControl* control = site->Control();
        plat::DispId viaSite = 0, viaControl = 0;
        // Equal ids on both sides are the sign that the site passed the name on. Otherwise the
        // site gets no type information, and LookUp falls back to its short list of method names.
        if (control && site->GetIDOfName(name, viaSite) && control->GetIDOfName(name, viaControl) &&
            viaSite == viaControl)
            return control->TypeInfo();
        return nullptr;
    }
    return object.TypeInfo();
}

// Asks the sources in order: the object's own ScriptedMembers answer, then type information, then
// the fixed names. The first that knows the name decides, and an unknown name counts as a plain
// property.
Member LookUp(plat::Object& object, std::string_view name) {
    if (auto* scripted = dynamic_cast<const ScriptedMembers*>(&object)) {
        if (std::optional<bool> method = scripted->IsMethod(name))
            return {*method ? MemberKind::Method : MemberKind::Property};
    }
    if (const plat::InterfaceInfo* info = InfoFor(object, name)) {
        if (const plat::MemberInfo* get = info->Find(name, plat::InvokeKind::PropertyGet)) {
            // One required parameter is enough to need a call; a getter without parameters, or
            // with optional ones only, is read at once.
            bool needsArgs = std::any_of(get->params.begin(), get->params.end(),
                                         [](const plat::ParamInfo& p) { return !p.optional; });
            return {needsArgs ? MemberKind::IndexedProperty : MemberKind::Property,
                    get->type.kind == plat::TypeDesc::Kind::Color};
        }
        if (info->Find(name, plat::InvokeKind::Method)) return {MemberKind::Method};
        return {};
    }
    for (const char* method : {"Move", "Show", "Hide"})
        if (plat::EqualsNoCase(name, method)) return {MemberKind::Method};
    return {};
}

// Returns null for foreign values without raising, so it also serves metamethods that run
// unguarded. The raw read of the marker keeps a foreign metatable's own metamethods from running.
plat::Ref<plat::Object>* RawProxy(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return nullptr;
    lua_pushstring(L, kMarker);
    lua_rawget(L, -2);
    bool ours = lua_toboolean(L, -1) != 0;
    // Drops the marker value and the metatable, leaving the stack as it was found.
    lua_pop(L, 2);
    return ours ? static_cast<plat::Ref<plat::Object>*>(lua_touserdata(L, index)) : nullptr;
}

std::string KeyName(lua_State* L, int index) {
    // Tests the exact type because lua_tostring would accept a number too, and obj[1] would then
    // look up a member named "1".
    if (lua_type(L, index) != LUA_TSTRING)
        throw ScriptError("automation members are named by strings");
    return lua_tostring(L, index);
}

// Arguments of a bound member's call; a leading copy of the object itself is the `self` of
// a call written with ":".
bool CalledWithSelf(lua_State* L, const plat::Ref<plat::Object>& object) {
    // Compares the objects, not the userdata, since two proxies may hold the same object.
    const plat::Ref<plat::Object>* first = ToObject(L, 1);
    return first && first->get() == object.get();
}

// Runs the closure that IndexBody built: upvalue 1 is the proxy, upvalue 2 the member name. For
// obj:Move(10, 20) the stack holds obj, 10, 20, so the arguments start at 2.
int MethodBody(lua_State* L) {
    plat::Ref<plat::Object> object = CheckObject(L, lua_upvalueindex(1), "method");
    std::string name = lua_tostring(L, lua_upvalueindex(2));
    if (!CalledWithSelf(L, object))
        throw ScriptError("method '" + name + "' must be called with ':' (obj:" + name + "())");
    plat::Args args = ToArgs(L, 2);
    PushVariant(L, plat::Dispatch(object).Call(name, args));
    return 1;
}

int IndexedGetBody(lua_State* L) {
    plat::Ref<plat::Object> object = CheckObject(L, lua_upvalueindex(1), "property");
    std::string name = lua_tostring(L, lua_upvalueindex(2));
    // obj.List(3) has its 3 at index 1, obj:List(3) at index 2; both forms work here, unlike for
    // methods.
    plat::Args args = ToArgs(L, CalledWithSelf(L, object) ? 2 : 1);
    PushVariant(L, plat::Dispatch(object).Get(name, std::move(args)));
    return 1;
}

int IndexBody(lua_State* L) {
    plat::Ref<plat::Object> object = CheckObject(L, 1, "index");
    std::string name = KeyName(L, 2);
    plat::DispId id = 0;
    // Checked before LookUp, which would take an unknown name for a property; a misspelt method
    // thus fails where it is read, not where it is called.
    if (!object->GetIDOfName(name, id)) throw MemberError(plat::err::MemberNotFound, name);
    Member member = LookUp(*object, name);
    switch (member.kind) {
    case MemberKind::Method:
    case MemberKind::IndexedProperty:
        // The closure captures the proxy itself, so a function the script keeps also keeps the
        // object alive.
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_pushcclosure(
            L, member.kind == MemberKind::Method ? Guarded<MethodBody> : Guarded<IndexedGetBody>,
            2);
        return 1;
    case MemberKind::Property:
        break;
    }
    plat::Variant value = plat::Dispatch(object).Get(name);
    member.color ? PushColor(L, value) : PushVariant(L, value);
    return 1;
}

int Index(lua_State* L) {
    // Host methods (of forms) come first.
    if (lua_type(L, lua_upvalueindex(1)) == LUA_TTABLE && lua_type(L, 2) == LUA_TSTRING) {
        lua_pushvalue(L, 2);
        if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
        // Removes the nil so that IndexBody finds just the object and the key.
        lua_pop(L, 1);
    }
    return RunGuarded(L, IndexBody);
}

int NewIndexBody(lua_State* L) {
    plat::Ref<plat::Object> object = CheckObject(L, 1, "assignment");
    std::string name = KeyName(L, 2);
    plat::Variant value = ToVariant(L, 3);
    // The kind of the value, not the member's type, chooses between a put by reference and a plain
    // put.
    if (value.IsObject())
        plat::Dispatch(object).PutRef(name, std::move(value));
    else
        plat::Dispatch(object).Put(name, std::move(value));
    return 0;
}

int CallBody(lua_State* L) {
    plat::Ref<plat::Object> object = CheckObject(L, 1, "call");
    // Lua passes the called proxy itself as argument 1.
    plat::Args args = ToArgs(L, 2);
    PushVariant(L, plat::Dispatch(object).Invoke(0, plat::InvokeKind::PropertyGet, args));
    return 1;
}

int Equal(lua_State* L) {
    const plat::Ref<plat::Object>* a = ToObject(L, 1);
    const plat::Ref<plat::Object>* b = ToObject(L, 2);
    // A value that is no proxy gives null and so compares unequal, while two proxies of no object
    // match.
    lua_pushboolean(L, a && b && a->get() == b->get());
    return 1;
}

int ToStringBody(lua_State* L) {
    // Uses ToObject rather than CheckObject so that a proxy of no object prints as "Nothing"
    // instead of raising.
    const plat::Ref<plat::Object>* object = ToObject(L, 1);
    plat::Object* shown = object ? object->get() : nullptr;
    if (auto* site = dynamic_cast<plat::ControlSite*>(shown); site && site->Control())
        shown = site->Control(); // a sited control is named after its class
    std::string text = shown ? plat::Variant(shown).TypeName() : "Nothing";
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int Collect(lua_State* L) {
    // Lua frees only the memory block, so the reference that PushObject built in place must be
    // destroyed by hand to release its count.
    if (plat::Ref<plat::Object>* object = RawProxy(L, 1)) object->~Ref();
    return 0;
}

void NewMetatable(lua_State* L, const char* name, const char* methodsKey) {
    luaL_newmetatable(L, name);
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, kMarker);
    if (methodsKey) {
        // The same table goes into the Lua registry and into Index's upvalue, so methods added
        // later by AddFormMethods reach proxies that already exist.
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, LUA_REGISTRYINDEX, methodsKey);
    } else {
        lua_pushnil(L);
    }
    // Takes the method table or the nil off the stack as its upvalue, leaving the metatable on
    // top.
    lua_pushcclosure(L, Index, 1);
    lua_setfield(L, -2, "__index");
    const luaL_Reg metamethods[] = {{"__newindex", Guarded<NewIndexBody>},
                                    {"__call", Guarded<CallBody>},
                                    {"__eq", Equal},
                                    {"__tostring", Guarded<ToStringBody>},
                                    {"__gc", Collect},
                                    {nullptr, nullptr}};
    luaL_setfuncs(L, metamethods, 0);
    lua_pop(L, 1);
}

} // namespace

void OpenProxies(lua_State* L) {
    NewMetatable(L, kObjectMeta, nullptr);
    NewMetatable(L, kFormMeta, kFormMethods);
}

void AddFormMethods(lua_State* L, const luaL_Reg* methods) {
    lua_getfield(L, LUA_REGISTRYINDEX, kFormMethods);
    luaL_setfuncs(L, methods, 0);
    lua_pop(L, 1);
}

void PushObject(lua_State* L, plat::Ref<plat::Object> object) {
    // Must come before the move below, which empties the reference. A null object is no form and
    // gets the plain metatable.
    bool form = dynamic_cast<plat::Form*>(object.get()) != nullptr;
    void* memory = lua_newuserdatauv(L, sizeof(plat::Ref<plat::Object>), 0);
    // Built before the metatable is set, so __gc cannot meet a block without a constructed
    // reference.
    new (memory) plat::Ref<plat::Object>(std::move(object));
    luaL_setmetatable(L, form ? kFormMeta : kObjectMeta);
}

const plat::Ref<plat::Object>* ToObject(lua_State* L, int index) {
    return RawProxy(L, index);
}

plat::Ref<plat::Object> CheckObject(lua_State* L, int index, const char* function) {
    const plat::Ref<plat::Object>* object = ToObject(L, index);
    if (!object)
        throw ScriptError(std::string("bad argument #") + std::to_string(index) + " to '" +
                          function + "' (automation object expected, got " +
                          lua_typename(L, lua_type(L, index)) + ")");
    if (!*object) plat::Raise(plat::err::ObjectNotSet);
    // Returns a counted copy, which keeps the object alive through the caller's work even if the
    // script drops its proxy meanwhile.
    return *object;
}

} // namespace host
