#pragma once
#include <deque>
#include <random>
#include <utility>

namespace wr {

class Random {
  public:
    virtual ~Random() = default;
    // A whole number in [lo, hi); lo when the range is empty.
    virtual int Range(int lo, int hi) = 0;
    // A real number in [lo, hi], both ends included.
    virtual float Range(float lo, float hi) = 0;
};

class SystemRandom final : public Random {
  public:
    SystemRandom() : engine_(std::random_device{}()) {}
    explicit SystemRandom(unsigned seed) : engine_(seed) {}
    int Range(int lo, int hi) override;
    float Range(float lo, float hi) override;

  private:
    std::mt19937 engine_;
};

// Answers with scripted values in order. A whole-number draw with none left, or a scripted one
// outside [lo, hi), is a fault of the test and throws std::out_of_range with the range asked;
// an empty range draws nothing. Real numbers once the script runs out answer the lower bound.
class ScriptedRandom final : public Random {
  public:
    // Whole-number draws with none left answer the lower bound instead of throwing, for tests of
    // whole screens that script only the draws they look at; the same range drawn
    // kUnscriptedRepeats times in a row still throws, as a draw repeated until it differs would.
    bool lowerBoundWhenEmpty = false;
    static constexpr int kUnscriptedRepeats = 100000;

    void PushInt(int value) { ints_.push_back(value); }
    void PushReal(float value) { reals_.push_back(value); }
    int Range(int lo, int hi) override;
    float Range(float lo, float hi) override;
    size_t IntsLeft() const { return ints_.size(); }

  private:
    std::deque<int> ints_;
    std::deque<float> reals_;
    std::pair<int, int> lastUnscripted_;
    int unscriptedRun_ = 0;
};

}  // namespace wr
