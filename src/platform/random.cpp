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
    if (ints_.empty()) return lo;
    const int value = ints_.front();
    ints_.pop_front();
    if (value < lo || (value >= hi && hi > lo)) {
        throw std::out_of_range("scripted " + std::to_string(value) + " outside [" +
                                std::to_string(lo) + ", " + std::to_string(hi) + ")");
    }
    return value;
}

float ScriptedRandom::Range(float lo, float hi) {
    if (reals_.empty()) return lo;
    const float value = reals_.front();
    reals_.pop_front();
    return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace wr
