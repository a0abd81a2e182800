#pragma once
// The library's objects alive in the process: a member of every class whose objects a host
// may hold (the control, the Error and SpEv objects), so that the server is not unloaded
// under one of them.

#include <atomic>
#include <cstdint>

namespace tavrin {

class LiveObject {
public:
    LiveObject() noexcept { ++count_; }
    LiveObject(const LiveObject&) noexcept { ++count_; }
    LiveObject& operator=(const LiveObject&) noexcept = default;
    ~LiveObject() { --count_; }

    static int32_t Count() noexcept { return count_.load(); }

private:
    static inline std::atomic<int32_t> count_{0};
};

} // namespace tavrin
