#pragma once
// Events: a source object raises an event of its event interface (a dispinterface) by
// DISPID to every sink advised to it. A sink is any Object; it receives the event as
// Invoke(id, InvokeKind::Method, args) and may change the arguments, which the source
// reads back (by-reference event arguments).
//
// The source holds a counted reference to each sink until it is unadvised; a sink that
// holds its source (a form and its control) must unadvise to break that cycle.

#include "automation/type_info.h"

#include <functional>
#include <utility>
#include <vector>

namespace plat {

class EventSource {
  public:
    // The event interface must outlive the source (tables are static).
    explicit EventSource(const InterfaceInfo& events) : events_(&events) {}
    const InterfaceInfo& Events() const { return *events_; }

    // Returns the cookie (never 0) that unadvises the sink.
    int32_t Advise(Ref<Object> sink);
    // False when the cookie names no advised sink.
    bool Unadvise(int32_t cookie);
    void UnadviseAll();
    size_t SinkCount() const { return sinks_.size(); }

    // Raises the event to every sink, in the order they were advised, synchronously; each
    // sink sees the changes of the ones before. A sink's error reaches the caller.
    // An id that is no event of the interface, or a wrong argument count, is a
    // programming error (std::logic_error).
    void Fire(DispId id, Args& args);
    void Fire(DispId id, Args&& args = {}) { Fire(id, args); }

  private:
    const InterfaceInfo* events_;
    std::vector<std::pair<int32_t, Ref<Object>>> sinks_;
    int32_t nextCookie_ = 0;
};

// A sink that hands every event to a function (hosts and tests).
Ref<Object> MakeEventSink(std::function<void(DispId id, Args& args)> handler);

} // namespace plat
