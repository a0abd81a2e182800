#pragma once
// Timer: raises its Timer event every Interval milliseconds of the thread's clock while it
// is Enabled and its container is loaded. Ticks come between messages and inside message
// pumping (DoEvents, modal loops). A disabled timer or an interval of 0 never ticks;
// setting Interval or Enabled restarts the count from that moment. Handler: `Timer1_Timer()`
// bound with Timer1.On("Timer", &Owner::Timer1_Timer).

#include "framework/control.h"

#include <cstdint>

namespace plat {

class Timer : public Control {
  public:
    Timer(ControlContainer& owner, std::string name, int16_t index = -1,
          EventHandlers* shared = nullptr);
    ~Timer() override;

    int32_t Interval() const { return interval_; }
    // 0 to 65535 ms; other values raise Invalid property value (380).
    void SetInterval(int32_t ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    void CopyDesignFrom(const Timer& design);

  protected:
    void CreateWindowNow(HWND parent) override;
    void DestroyWindowNow() override;
    void ResetProperties() override;

  private:
    void Restart();
    void Stop();

    int32_t interval_ = 0;
    bool enabled_ = true;
    HWND window_ = 0; // the container's window, which carries the platform timer
    UINT id_ = 0;
};

} // namespace plat
