/*
 * Carries control events to Lua and the handlers' answers back. WatchEvents hooks a site; each
 * event is then written to the log in the script context, matched to a handler by site and
 * case-folded name, and run in a protected call. Returned values are written into the event's
 * arguments, and failures are stored as the pending error, which the guard raises later. Handlers
 * are Lua registry references, so they have to be released while the state is still open.
 */
#include "events.h"

#include "convert.h"
#include "guard.h"
#include "proxy.h"
#include "traceback.h"

#include "automation/type_info.h"
#include "framework/form.h"
#include "framework/site.h"
#include "framework/user_control.h"

#include <algorithm>
#include <cstdio>
#include <lua.hpp>

namespace host {

namespace {

// Positions of the by-reference arguments of the event, in order; every position when the
// control does not describe the event.
std::vector<size_t> ByRefPositions(plat::ControlSite& site, std::string_view name, size_t count) {
    std::vector<size_t> positions;
    const plat::InterfaceInfo* events = site.Control() ? site.Control()->EventInterface() : nullptr;
    const plat::MemberInfo* event = events ? events->Find(name, plat::InvokeKind::Method) : nullptr;
    // With the first and third parameters by reference, this gives 0 and 2. Arguments beyond the
    // described parameters are left out.
    for (size_t i = 0; i < count; ++i)
        if (!event || (i < event->params.size() && event->params[i].byRef)) positions.push_back(i);
    return positions;
}

std::string FormatEvent(std::string_view name, const plat::Args& args) {
    std::string text(name);
    text += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ',';
        text += FormatEventArg(args[i]);
    }
    return text + ')';
}

void RunHandler(ScriptContext& context, plat::ControlSite& site, int function,
                std::string_view name, plat::Args& args) {
    lua_State* L = context.L;
    // Handlers can trigger further events, so stack use grows with nesting. The extra slots hold
    // the traceback function, the handler and working values.
    if (!lua_checkstack(L, int(args.size()) + 4)) {
        context.pendingError = "too many nested event handlers";
        return;
    }
    int top = lua_gettop(L);
    // From here the traceback function is at top + 1 and the handler at top + 2. The call replaces
    // the handler and its arguments, so results also start at top + 2.
    lua_pushcfunction(L, PushTraceback);
    lua_rawgeti(L, LUA_REGISTRYINDEX, function);
    try {
        for (const plat::Variant& arg : args)
            PushVariant(L, arg);
        if (lua_pcall(L, int(args.size()), LUA_MULTRET, top + 1) != LUA_OK) {
            const char* text = lua_tostring(L, -1);
            context.pendingError = std::string("in the handler of ") + std::string(name) + ": " +
                                   (text ? text : "(error)");
        } else {
            // If top is 3 and the handler returns two values, the stack ends at 6, so results is 6
            // - 4 = 2, at indexes 5 and 6.
            int results = lua_gettop(L) - (top + 1);
            std::vector<size_t> byRef = ByRefPositions(site, name, args.size());
            for (int r = 0; r < results && size_t(r) < byRef.size(); ++r) {
                int index = top + 2 + r;
                // Results pair with by-reference positions, not with all arguments: for positions
                // 0 and 2, returning nil, 7 keeps argument 0 and sets argument 2 to 7. Surplus
                // results are ignored.
                if (!lua_isnil(L, index)) args[byRef[size_t(r)]] = ToVariant(L, index);
            }
        }
    } catch (const std::exception& e) {
        // Conversion failures are stored like handler errors, so the exception does not pass into
        // the control.
        context.pendingError =
            std::string("in the handler of ") + std::string(name) + ": " + e.what();
    }
    // Restores the caller's stack on success and on both kinds of failure.
    lua_settop(L, top);
}

void OnEvent(const std::weak_ptr<ScriptContext>& weak, plat::ControlSite& site,
             std::string_view name, plat::Args& args) {
    std::shared_ptr<ScriptContext> context = weak.lock();
    if (!context) return;
    // Logged before the checks below, so the log has the original arguments and also the events
    // that no handler receives.
    context->events.push_back(FormatEvent(name, args));
    // While an error is pending no further handler runs, so the first error is not overwritten.
    if (!context->L || context->pendingError) return;
    std::string folded = plat::FoldCase(name);
    auto it = std::find_if(
        context->handlers.begin(), context->handlers.end(),
        [&](const EventHandler& h) { return h.source.get() == &site && h.foldedName == folded; });
    if (it == context->handlers.end()) return;
    // The handler may close the form or change the handler list. This reference keeps the site
    // alive, and the function number is passed by value, so the iterator is not used afterwards.
    plat::Ref<plat::Object> keep(&site);
    RunHandler(*context, site, it->function, name, args);
}

void Unref(ScriptContext& context, const EventHandler& handler) {
    // Once the state is closed its registry is gone, and there is nothing to release.
    if (context.L) luaL_unref(context.L, LUA_REGISTRYINDEX, handler.function);
}

// host.On(obj, "EventName", function(...) end); a nil function removes the handler.
int On(lua_State* L) {
    plat::Ref<plat::Object> object = CheckObject(L, 1, "On");
    auto* site = dynamic_cast<plat::ControlSite*>(object.get());
    if (!site) throw ScriptError("host.On: the object is no control sited by the host");
    std::string folded = plat::FoldCase(CheckString(L, 2, "On"));
    // Tested before the old handler is touched, so a bad call changes nothing. Leaving out the
    // third argument is an error too; removal needs an explicit nil.
    if (!lua_isnil(L, 3) && lua_type(L, 3) != LUA_TFUNCTION)
        throw ScriptError("bad argument #3 to 'On' (function expected)");
    ScriptContext& context = *ContextOf(L);
    auto& handlers = context.handlers;
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const EventHandler& h) {
        return h.source.get() == site && h.foldedName == folded;
    });
    // Keeps at most one handler for each site and event, so setting a new one replaces the old.
    if (it != handlers.end()) {
        Unref(context, *it);
        handlers.erase(it);
    }
    if (lua_isnil(L, 3)) return 0;
    lua_pushvalue(L, 3);
    int function = luaL_ref(L, LUA_REGISTRYINDEX);
    // The entry holds a reference to the site until the handler is dropped.
    handlers.push_back({object, folded, function});
    return 0;
}

int Events(lua_State* L) {
    const auto& events = ContextOf(L)->events;
    // The script gets a copy: later events, or ClearEvents, do not change a table already
    // returned.
    lua_createtable(L, int(events.size()), 0);
    for (size_t i = 0; i < events.size(); ++i) {
        lua_pushlstring(L, events[i].data(), events[i].size());
        lua_rawseti(L, -2, lua_Integer(i + 1));
    }
    return 1;
}

int ClearEvents(lua_State* L) {
    ContextOf(L)->events.clear();
    return 0;
}

} // namespace

void WatchEvents(const std::shared_ptr<ScriptContext>& context, plat::ControlSite& site) {
    // A weak pointer, so a control that lives on does not keep the context alive.
    std::weak_ptr<ScriptContext> weak = context;
    plat::ControlSite* raw = &site; // the handlers belong to the site and go with it
    site.Events().OnAny(
        [weak, raw](std::string_view name, plat::Args& args) { OnEvent(weak, *raw, name, args); });
}

void ForgetHandlers(ScriptContext& context, plat::Form& form) {
    auto& handlers = context.handlers;
    // Matches handlers against the form's current controls, so callers run this before unloading
    // the form.
    auto onForm = [&](const EventHandler& h) {
        const auto& sites = form.Controls();
        return std::any_of(sites.begin(), sites.end(), [&](const plat::Ref<plat::ControlSite>& s) {
            return s.get() == h.source.get();
        });
    };
    // References are released first, because remove_if moves entries and would lose the function
    // numbers.
    for (const EventHandler& h : handlers)
        if (onForm(h)) Unref(context, h);
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(), onForm), handlers.end());
}

void ForgetAllHandlers(ScriptContext& context) {
    for (const EventHandler& h : context.handlers)
        Unref(context, h);
    context.handlers.clear();
}

std::string FormatEventArg(const plat::Variant& value) {
    using plat::VarType;
    switch (value.Type()) {
    case VarType::Empty:
        return "Empty";
    case VarType::Null:
        return "Null";
    case VarType::String:
        return '"' + value.AsString() + '"';
    case VarType::Boolean:
        return plat::CBool(value) ? "true" : "false";
    case VarType::Object:
        return value.IsNothing() ? "Nothing" : value.TypeName();
    case VarType::Error:
        // A missing argument is itself an Error variant, so it is told apart before the code is
        // read.
        if (value.IsMissing()) return "Missing";
        return "Error " + std::to_string(value.AsErrorCode());
    default: {
        // The longest result, such as -1.2345678901234e-308, has 21 characters and fits.
        char text[40];
        std::snprintf(text, sizeof text, "%.14g", plat::CDbl(value));
        return text;
    }
    }
}

void OpenEvents(lua_State* L) {
    const luaL_Reg functions[] = {{"On", Guarded<On>},
                                  {"Events", Guarded<Events>},
                                  {"ClearEvents", Guarded<ClearEvents>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
