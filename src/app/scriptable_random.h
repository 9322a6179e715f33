#pragma once
#include <deque>
#include <string>

#include "platform/log.h"
#include "platform/random.h"

namespace wr {

// Another random source that first answers with the whole numbers a script queued (the script's
// "random N..."), so a run can pick the right answer to a random question.
class ScriptableRandom final : public Random {
  public:
    ScriptableRandom(Random& base, Log& log) : base_(base), log_(log) {}
    int Range(int lo, int hi) override {
        if (queued_.empty()) return base_.Range(lo, hi);
        const int value = queued_.front();
        queued_.pop_front();
        if (value >= lo && value < hi) return value;
        // A script that guessed the draws wrong: the run goes on at random, and says so.
        log_.Line("Scripted random " + std::to_string(value) + " outside [" + std::to_string(lo) +
                  ", " + std::to_string(hi) + ")");
        return base_.Range(lo, hi);
    }
    float Range(float lo, float hi) override { return base_.Range(lo, hi); }
    void Queue(int value) { queued_.push_back(value); }

  private:
    Random& base_;
    Log& log_;
    std::deque<int> queued_;
};

}  // namespace wr
