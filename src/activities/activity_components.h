#pragma once
// The small parts the activity screens share: the progress bar, the fireworks, the coin display
// and the label turner.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/ui.h"

namespace wr {

// Fills one step for each first-try answer of a quiz; SetProgress reaches the bar of the
// current screen. Its fill is the child "ProgressBarFill", drawn from the left.
class ProgressBar final : public Behaviour {
  public:
    static constexpr int kSteps = 10;  // a quiz ends at ten first-try answers
    static void SetProgress(int numCorrect);
    void Awake() override;
    void Update() override;
    ~ProgressBar() override;

  private:
    static Animator* _animator;
    Object* fill_ = nullptr;
    float shown_ = 0;  // steps drawn; follows "NumCorrect" a little behind
};

// A burst of fireworks over the screen; PlayFireworks reaches the fireworks of the current
// screen. The bursts are its children, hidden until the trigger fires.
class Fireworks final : public Behaviour {
  public:
    static void PlayFireworks();
    void Awake() override;
    void Update() override;
    ~Fireworks() override;

  private:
    static Animator* _animator;
    Task Burst();
};

// Shows the current player's coins; they change in the frame in which they are paid.
class CoinTracker final : public Behaviour {
  public:
    Ref<Text> coinText;
    int numCoins = 0;
    int prevCoins = 0;
    void Awake() override;
    void Update() override { ShowCoins(); }
    void ShowCoins();
};

// Turns a word label back after the object carrying it has turned, so it reads left to right.
class CountDownText final : public Behaviour {
  public:
    Object* FCText = nullptr;
    Ref<wr::Text> Text;
    void Awake() override;
    void FlipText();
};

}  // namespace wr
