#pragma once
// host.RegisterObject(progid, table): the table becomes creatable by ProgID, as an
// automation object whose members are the table's fields, found without regard to case:
// functions are methods, called with the table as their first argument (write them as
// `function T:Name(...)`) and returning the result; other fields are properties. A Lua
// error inside a method makes the late-bound call fail: error({Number=, Description=})
// gives that run-time error, any other error number 440 with the error's text. Every
// creation gives a new object over the same table.

#include "automation/object.h"
#include "context.h"
#include "proxy.h"

#include <memory>
#include <string>
#include <vector>

struct lua_State;

namespace host {

class LuaObject : public plat::Object, public ScriptedMembers {
  public:
    LuaObject(std::shared_ptr<ScriptContext> context, int table, std::string progId);
    ~LuaObject() override;

    bool GetIDOfName(std::string_view name, plat::DispId& id) const override;
    plat::Variant Invoke(plat::DispId id, plat::InvokeKind kind, plat::Args& args) override;
    std::optional<bool> IsMethod(std::string_view name) const override;

  private:
    // Pushes the field of that name (nil when absent) and returns its actual key, or
    // nothing when the table has no such field.
    std::optional<std::string> FindField(std::string_view name) const;
    lua_State* State() const;

    std::shared_ptr<ScriptContext> context_;
    int table_; // Lua registry reference, shared by every object of the class
    std::string progId_;
    mutable std::vector<std::string> names_; // DISPID n is names_[n - 1]
};

void OpenLuaObjects(lua_State* L);
// Removes the classes the script registered (the script ends).
void UnregisterScriptClasses(ScriptContext& context);

} // namespace host
