#include "platform/random.h"

#include <stdexcept>
#include <string>

namespace wr {

int SystemRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
}

float SystemRandom::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(engine_);
}

int ScriptedRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;  // nothing to draw, as for the system's
    auto range = [&] { return "[" + std::to_string(lo) + ", " + std::to_string(hi) + ")"; };
    if (ints_.empty()) {
        if (!lowerBoundWhenEmpty)
            throw std::out_of_range("no scripted whole number left for " + range());
        // The same range drawn again and again with nothing scripted is a loop waiting for
        // another answer (a redraw until the cards differ): fail rather than hang.
        const bool again = std::pair{lo, hi} == lastUnscripted_;
        unscriptedRun_ = again ? unscriptedRun_ + 1 : 1;
        lastUnscripted_ = {lo, hi};
        if (unscriptedRun_ > kUnscriptedRepeats)
            throw std::out_of_range("unscripted draws of " + range() + " repeat without end");
        return lo;
    }
    unscriptedRun_ = 0;
    const int value = ints_.front();
    ints_.pop_front();
    if (value < lo || value >= hi)
        throw std::out_of_range("scripted " + std::to_string(value) + " outside " + range());
    return value;
}

float ScriptedRandom::Range(float lo, float hi) {
    if (reals_.empty()) return lo;
    const float value = reals_.front();
    reals_.pop_front();
    return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace wr
