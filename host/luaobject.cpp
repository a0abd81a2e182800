#include "luaobject.h"

#include "convert.h"
#include "guard.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "automation/variant.h"

#include <lua.hpp>

namespace host {

namespace {

constexpr int32_t kAutomationError = 440;

// Restores the stack's height when it goes out of scope.
class StackKeeper {
  public:
    // Callers return or throw with values still on the stack; the destructor drops them on either
    // path, after the result has been read.
    explicit StackKeeper(lua_State* L) : L_(L), top_(lua_gettop(L)) {}
    ~StackKeeper() { lua_settop(L_, top_); }
    StackKeeper(const StackKeeper&) = delete;
    StackKeeper& operator=(const StackKeeper&) = delete;

  private:
    lua_State* L_;
    int top_;
};

// A class entry holds one reference to the table for every object it makes.
struct ScriptClass {
    std::shared_ptr<ScriptContext> context;
    int table;
};

} // namespace

LuaObject::LuaObject(std::shared_ptr<ScriptContext> context, int table, std::string progId)
    : context_(std::move(context)), table_(table), progId_(std::move(progId)) {}

LuaObject::~LuaObject() = default; // the table reference belongs to the class

lua_State* LuaObject::State() const {
    // The shared context outlives the Lua state, so an object held past the script's end fails
    // here with error 440 instead of using a closed state.
    if (!context_->L)
        plat::Raise(kAutomationError, "the script that implemented " + progId_ + " has ended");
    return context_->L;
}

std::optional<std::string> LuaObject::FindField(std::string_view name) const {
    lua_State* L = State();
    lua_rawgeti(L, LUA_REGISTRYINDEX, table_);
    int table = lua_gettop(L);
    lua_pushnil(L);
    // Lua keys are case-sensitive, so a direct lookup would miss "name" for a field "Name"; every
    // text key is compared instead. Either way exactly one value is left on the stack.
    while (lua_next(L, table)) {
        if (lua_type(L, -2) == LUA_TSTRING && plat::EqualsNoCase(lua_tostring(L, -2), name)) {
            std::string key = lua_tostring(L, -2);
            lua_replace(L, table); // the value takes the table's slot
            lua_settop(L, table);
            return key;
        }
        lua_pop(L, 1);
    }
    lua_settop(L, table - 1);
    lua_pushnil(L);
    return std::nullopt;
}

bool LuaObject::GetIDOfName(std::string_view name, plat::DispId& id) const {
    lua_State* L = State();
    StackKeeper keep(L);
    std::optional<std::string> key = FindField(name);
    if (!key) return false;
    // Ids belong to this object and stay valid because names_ only grows. If names_ is {"Name",
    // "Run"}, a request for "RUN" finds the key "Run" at i = 1 and gives id 2.
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == *key) {
            id = plat::DispId(i + 1);
            return true;
        }
    }
    names_.push_back(*key);
    id = plat::DispId(names_.size());
    return true;
}

std::optional<bool> LuaObject::IsMethod(std::string_view name) const {
    lua_State* L = State();
    StackKeeper keep(L);
    if (!FindField(name)) return std::nullopt;
    return lua_type(L, -1) == LUA_TFUNCTION;
}

plat::Variant LuaObject::Invoke(plat::DispId id, plat::InvokeKind kind, plat::Args& args) {
    if (id < 1 || size_t(id) > names_.size()) plat::Raise(plat::err::MemberNotFound);
    // Not used after lua_pcall: a method that looks up a new name on this object can make names_
    // grow and move its texts.
    const std::string& key = names_[size_t(id) - 1];
    lua_State* L = State();
    // Table, function, self and the arguments take size + 3 slots; one is spare. Two arguments ask
    // for 6.
    if (!lua_checkstack(L, int(args.size()) + 4))
        plat::Raise(plat::err::OutOfMemory, "the script's stack is exhausted");
    StackKeeper keep(L);
    plat::Ref<plat::Object> self(this); // alive while its method runs

    lua_rawgeti(L, LUA_REGISTRYINDEX, table_);
    int table = lua_gettop(L);
    if (kind == plat::InvokeKind::PropertyPut || kind == plat::InvokeKind::PropertyPutRef) {
        if (args.size() != 1) plat::Raise(plat::err::WrongArgumentCount);
        lua_pushlstring(L, key.data(), key.size());
        PushVariant(L, args[0]);
        // Raw access here and below matches FindField, which sees only the table's own fields:
        // __newindex and __index do not run.
        lua_rawset(L, table);
        return plat::Variant();
    }
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, table);
    // The field's type decides, not the call kind: reading a field that holds a function calls it,
    // and a plain value accepts no arguments.
    if (lua_type(L, -1) != LUA_TFUNCTION) {
        if (!args.empty()) plat::Raise(plat::err::WrongArgumentCount);
        return ToVariant(L, -1);
    }
    lua_pushvalue(L, table); // self
    for (const plat::Variant& arg : args)
        PushVariant(L, arg);
    // No message handler: the error value itself tells the number.
    if (lua_pcall(L, int(args.size()) + 1, 1, 0) != LUA_OK)
        throw VbErrorOf(L, -1, kAutomationError);
    return ToVariant(L, -1);
}

namespace {

int RegisterObject(lua_State* L) {
    std::string progId = CheckString(L, 1, "RegisterObject");
    CheckTable(L, 2, "RegisterObject");
    if (progId.empty()) throw ScriptError("RegisterObject: empty ProgID");
    std::shared_ptr<ScriptContext> context = ContextOf(L);
    lua_pushvalue(L, 2);
    // luaL_ref pops the copy pushed above and keeps the table from being collected. The factory
    // holds the entry, and so the context too.
    auto entry =
        std::make_shared<ScriptClass>(ScriptClass{context, luaL_ref(L, LUA_REGISTRYINDEX)});
    plat::RegisterClass(progId, plat::Guid{}, [entry, progId]() -> plat::Ref<plat::Object> {
        return plat::MakeRef<LuaObject>(entry->context, entry->table, progId);
    });
    // Remembered so that UnregisterScriptClasses can remove the class when the script ends.
    context->registeredClasses.push_back(progId);
    return 0;
}

} // namespace

void OpenLuaObjects(lua_State* L) {
    const luaL_Reg functions[] = {{"RegisterObject", Guarded<RegisterObject>}, {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

void UnregisterScriptClasses(ScriptContext& context) {
    for (const std::string& progId : context.registeredClasses)
        plat::UnregisterClass(progId);
    // Emptied so that a second call has nothing left to unregister.
    context.registeredClasses.clear();
}

} // namespace host
