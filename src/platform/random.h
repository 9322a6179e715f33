#pragma once
#include <deque>
#include <random>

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

// Answers with scripted values in order; once the script runs out, with the lower bound.
// A scripted whole number outside [lo, hi) is a fault of the test and throws.
class ScriptedRandom final : public Random {
  public:
    void PushInt(int value) { ints_.push_back(value); }
    void PushReal(float value) { reals_.push_back(value); }
    int Range(int lo, int hi) override;
    float Range(float lo, float hi) override;
    size_t IntsLeft() const { return ints_.size(); }

  private:
    std::deque<int> ints_;
    std::deque<float> reals_;
};

}  // namespace wr
