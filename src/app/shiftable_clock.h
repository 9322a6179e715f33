#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace wr {

// Another clock whose local date-time can be moved on, as changing the device's clock would
// (the script's "clock MINUTES": growth timers and hunger).
class ShiftableClock final : public Clock {
  public:
    explicit ShiftableClock(const Clock& base) : base_(base) {}
    DateTime Now() const override {
        DateTime now = base_.Now();
        now.ticks += shift_;
        return now;
    }
    double SecondsSinceStart() const override { return base_.SecondsSinceStart(); }
    float FrameSeconds() const override { return base_.FrameSeconds(); }
    void Shift(int64_t ticks) { shift_ += ticks; }

  private:
    const Clock& base_;
    int64_t shift_ = 0;
};

}  // namespace wr
