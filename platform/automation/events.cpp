/*
 * Keeps the sinks connected to an event source and raises events to them in the order they were
 * connected. Advise returns the cookie that Unadvise later needs to remove the sink, and Fire
 * checks the event id and argument count before it calls a sink. MakeEventSink wraps a plain
 * function as a sink.
 */
#include "automation/events.h"

#include <stdexcept>

namespace plat {

namespace {
class FunctionSink : public Object {
  public:
    explicit FunctionSink(std::function<void(DispId, Args&)> handler)
        : handler_(std::move(handler)) {}
    Variant Invoke(DispId id, InvokeKind, Args& args) override {
        handler_(id, args);
        return {};
    }

  private:
    std::function<void(DispId, Args&)> handler_;
};
} // namespace

int32_t EventSource::Advise(Ref<Object> sink) {
    if (!sink) throw std::invalid_argument("EventSource::Advise: no sink");
    sinks_.emplace_back(++nextCookie_, std::move(sink));
    return nextCookie_;
}

bool EventSource::Unadvise(int32_t cookie) {
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
        if (it->first == cookie) {
            Ref<Object> sink = std::move(it->second); // released after the list is consistent
            sinks_.erase(it);
            return true;
        }
    }
    return false;
}

void EventSource::UnadviseAll() {
    // The sinks are released when this local goes out of scope, so a destructor that calls back
    // finds the list already empty.
    auto sinks = std::move(sinks_);
    sinks_.clear();
}

void EventSource::Fire(DispId id, Args& args) {
    const MemberInfo* event = events_->Find(id, InvokeKind::Method);
    if (!event)
        throw std::logic_error(events_->name + ": no event with DISPID " + std::to_string(id));
    if (args.size() != event->params.size())
        throw std::logic_error(events_->name + "." + event->name + ": wrong argument count");
    // A handler may advise or unadvise while the event runs: raise to the sinks of now.
    auto sinks = sinks_;
    // The sinks share args, so a later one sees what an earlier one changed. An exception from one
    // ends the loop. A sink removed during the event is still called, and the copied list keeps it
    // alive.
    for (auto& entry : sinks)
        entry.second->Invoke(id, InvokeKind::Method, args);
}

Ref<Object> MakeEventSink(std::function<void(DispId, Args&)> handler) {
    return MakeRef<FunctionSink>(std::move(handler));
}

} // namespace plat
