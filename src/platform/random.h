#pragma once
#include <deque>
#include <random>
#include <string>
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

// Answers with scripted values in order. A draw with none left, or a scripted value outside the
// range asked ([lo, hi) for whole numbers, [lo, hi] for real ones), is a fault of the test: it
// throws std::out_of_range with the range, and fault() keeps the first such message for a
// caller whose draw was made where the error was caught. An empty range draws nothing.
class ScriptedRandom final : public Random {
  public:
    void PushInt(int value) { ints_.push_back(value); }
    void PushReal(float value) { reals_.push_back(value); }
    int Range(int lo, int hi) override;
    float Range(float lo, float hi) override;
    size_t IntsLeft() const { return ints_.size(); }
    const std::string& fault() const { return fault_; }

    // From now on a draw with nothing scripted answers its lower bound instead of failing: for a
    // test whose screen draws values it does not look at (the places and swimming of the fish in
    // a tank), which says so by calling this. A draw the test looks at is still scripted. The
    // same range drawn kUnscriptedRepeats times in a row still fails, as a draw repeated until
    // it differs would.
    void AnswerUnscriptedWithLowerBound() { lowerBoundWhenEmpty_ = true; }
    static constexpr int kUnscriptedRepeats = 100000;

  private:
    // The next scripted value, unchecked; or the lower bound, where unscripted draws may have it.
    template <class T>
    T Next(std::deque<T>& queue, T lo, T hi, const char* kind);
    [[noreturn]] void Fail(const std::string& message);

    std::deque<int> ints_;
    std::deque<float> reals_;
    std::string fault_;
    bool lowerBoundWhenEmpty_ = false;
    std::pair<float, float> lastUnscripted_;
    int unscriptedRun_ = 0;
};

}  // namespace wr
