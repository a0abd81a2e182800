#pragma once
// The handlers one event source (a sited control, a child control) has in its container.
//
// Handlers are found by the event's name (without regard to case) or by its DISPID; a
// catch-all handler sees every event with its name, which is how hosts and tests list
// events in order. Raising is synchronous; by-reference arguments are read back from Args
// once the handler returns.

#include "automation/object.h"
#include "framework/handler.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plat {

// DISPID of an event that has none (an event known only by its name).
inline constexpr DispId kNoDispId = -1;

class EventHandlers {
  public:
    using AnyHandler = std::function<void(std::string_view name, Args& args)>;

    // One handler per event; a later registration replaces the earlier one, an empty
    // handler removes it.
    void On(std::string_view name, Handler handler);
    void On(DispId id, Handler handler);
    void OnAny(AnyHandler handler) { any_ = std::move(handler); }
    void Clear();

    // Runs the handler registered for the name or the DISPID (the name first), then the
    // catch-all. Returns true when any handler ran.
    bool Raise(std::string_view name, DispId id, Args& args) const;

  private:
    std::map<std::string, Handler> byName_; // folded names
    std::map<DispId, Handler> byId_;
    AnyHandler any_;
};

} // namespace plat
