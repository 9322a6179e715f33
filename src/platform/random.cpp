#include "platform/random.h"

#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace wr {
namespace {

template <class T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// "[lo, hi)" for whole numbers, "[lo, hi]" for real ones: made only for a message.
template <class T>
std::string RangeText(T lo, T hi) {
    return "[" + Text(lo) + ", " + Text(hi) + (std::is_integral_v<T> ? ")" : "]");
}

}  // namespace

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
    const int value = Next(ints_, lo, hi, "whole number");
    if (value < lo || value >= hi)
        Fail("scripted " + Text(value) + " outside " + RangeText(lo, hi));
    return value;
}

float ScriptedRandom::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    const float value = Next(reals_, lo, hi, "real number");
    if (value < lo || value > hi) Fail("scripted " + Text(value) + " outside " + RangeText(lo, hi));
    return value;
}

template <class T>
T ScriptedRandom::Next(std::deque<T>& queue, T lo, T hi, const char* kind) {
    if (queue.empty()) {
        if (!lowerBoundWhenEmpty_)
            Fail(std::string("no scripted ") + kind + " left for " + RangeText(lo, hi));
        // The same range drawn again and again with nothing scripted is a loop waiting for
        // another answer (a redraw until the cards differ): fail rather than hang.
        const std::pair<float, float> asked{float(lo), float(hi)};
        unscriptedRun_ = asked == lastUnscripted_ ? unscriptedRun_ + 1 : 1;
        lastUnscripted_ = asked;
        if (unscriptedRun_ > kUnscriptedRepeats)
            Fail("unscripted draws of " + RangeText(lo, hi) + " repeat without end");
        return lo;
    }
    unscriptedRun_ = 0;
    const T value = queue.front();
    queue.pop_front();
    return value;
}

void ScriptedRandom::Fail(const std::string& message) {
    if (fault_.empty()) fault_ = message;
    throw std::out_of_range(message);
}

}  // namespace wr
