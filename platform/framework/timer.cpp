/*
 * Runs a platform timer on the container's window and turns its ticks into Timer events. Setting
 * the interval, the enabled state or the window goes through Restart, which stops the running
 * timer and starts a new one only if all three allow it.
 */
#include "framework/timer.h"

#include "automation/error.h"
#include "win32/timer.h"

namespace plat {

namespace {
// Timer ids of this thread; each control timer has its own.
thread_local UINT tNextId = 0x7F00;
} // namespace

Timer::Timer(ControlContainer& owner, std::string name, int16_t index, EventHandlers* shared)
    : Control(owner, std::move(name), index, shared) {}

Timer::~Timer() {
    Stop();
}

void Timer::SetInterval(int32_t ms) {
    if (ms < 0 || ms > 65535) Raise(err::InvalidPropertyValue);
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::CopyDesignFrom(const Timer& design) {
    // Nothing is restarted here; the copied values count from the next Restart, such as the one in
    // CreateWindowNow.
    interval_ = design.interval_;
    enabled_ = design.enabled_;
}

void Timer::CreateWindowNow(HWND parent) {
    window_ = parent;
    Restart();
}

void Timer::DestroyWindowNow() {
    // KillTimer needs the window the timer was set on, so window_ is cleared only afterwards.
    Stop();
    window_ = 0;
}

void Timer::ResetProperties() {
    interval_ = 0;
    enabled_ = true;
}

void Timer::Restart() {
    Stop();
    if (!window_ || !enabled_ || interval_ == 0) return;
    id_ = ++tNextId;
    SetTimer(window_, id_, UINT(interval_), [this] { RaiseEvent("Timer"); });
}

void Timer::Stop() {
    // The id is zeroed as it is handed over, so a second Stop does nothing.
    if (id_) KillTimer(window_, std::exchange(id_, 0));
}

} // namespace plat
