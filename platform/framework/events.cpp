/*
 * Keeps the handlers of one event source in two tables, by folded name and by DISPID, and runs at
 * most one of them for a raised event, then the catch-all.
 */
#include "framework/events.h"

#include "automation/variant.h"

namespace plat {

void EventHandlers::On(std::string_view name, Handler handler) {
    std::string key = FoldCase(name);
    if (handler)
        byName_[key] = std::move(handler);
    else
        byName_.erase(key);
}

void EventHandlers::On(DispId id, Handler handler) {
    if (handler)
        byId_[id] = std::move(handler);
    else
        byId_.erase(id);
}

void EventHandlers::Clear() {
    byName_.clear();
    byId_.clear();
    any_ = nullptr;
}

bool EventHandlers::Raise(std::string_view name, DispId id, Args& args) const {
    // Copies: a handler may replace or remove itself (or the whole table) while it runs.
    Handler handler;
    // An event registered under both its name and its id runs only the name's handler; kNoDispId
    // matches nothing.
    if (auto it = byName_.find(FoldCase(name)); it != byName_.end())
        handler = it->second;
    else if (auto jt = byId_.find(id); id != kNoDispId && jt != byId_.end())
        handler = jt->second;
    AnyHandler any = any_;
    if (handler) handler(args);
    if (any) any(name, args);
    return handler || any;
}

} // namespace plat
