#pragma once
// Where the time of a thread comes from. Timers and the modal loop read the thread's clock;
// tests install a VirtualClock and move it on explicitly, so no test waits on the wall
// clock. A thread starts with a VirtualClock at 0 ms; an interactive host installs a
// RealClock.

#include <cstdint>
#include <functional>
#include <memory>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual int64_t Now() const = 0;
    // Called by a modal loop that has nothing to do. nextDue is the time of the next timer
    // tick (-1 when no timer runs). Returns false when nothing can ever happen any more, so
    // that the loop gives up instead of hanging.
    virtual bool Idle(int64_t nextDue) = 0;
};

class VirtualClock : public Clock {
public:
    int64_t Now() const override { return now_; }
    // Moves time on by ms: every timer tick due up to then fires at its own time, in time
    // order, with the message queue pumped after each; then the queue is pumped once more.
    void Advance(int64_t ms);
    // What an idle modal loop does: the handler (a test driving the dialog) may inject input
    // or advance the clock and returns whether it did anything. Without a handler, or when
    // it did nothing, the clock jumps to the next timer tick, if there is one.
    void SetIdleHandler(std::function<bool()> handler) { idle_ = std::move(handler); }
    bool Idle(int64_t nextDue) override;

private:
    int64_t now_ = 0;
    std::function<bool()> idle_;
};

class RealClock : public Clock {
public:
    RealClock();
    int64_t Now() const override;
    // Sleeps until the next tick is due (at most 10 ms, so that injected input is seen).
    bool Idle(int64_t nextDue) override;

private:
    int64_t start_;
};

// The running thread's clock. SetClock installs another one (timers keep their due times).
Clock& CurrentClock();
void SetClock(std::shared_ptr<Clock> clock);
// The thread's clock as a VirtualClock; nullptr when another kind is installed.
VirtualClock* CurrentVirtualClock();

} // namespace plat
