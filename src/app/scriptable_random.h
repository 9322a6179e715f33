#pragma once
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/random.h"

namespace wr {

// Another random source that first answers with the whole numbers a script queued (the script's
// "random N..."), so a run can pick the right answer to a random question; with none queued it
// draws at random. A queued number outside the range asked is the script's fault: the draw
// throws std::out_of_range with the range, and fault() keeps the first such message.
class ScriptableRandom final : public Random {
  public:
    explicit ScriptableRandom(Random& base) : base_(base) {}
    int Range(int lo, int hi) override {
        if (queued_.empty() || hi <= lo) return base_.Range(lo, hi);
        const int value = queued_.front();
        queued_.pop_front();
        if (value >= lo && value < hi) return value;
        const std::string fault = "scripted random " + std::to_string(value) + " outside [" +
                                  std::to_string(lo) + ", " + std::to_string(hi) + ")";
        if (fault_.empty()) fault_ = fault;
        throw std::out_of_range(fault);
    }
    float Range(float lo, float hi) override { return base_.Range(lo, hi); }
    void Queue(int value) { queued_.push_back(value); }
    const std::string& fault() const { return fault_; }

  private:
    Random& base_;
    std::deque<int> queued_;
    std::string fault_;
};

}  // namespace wr
