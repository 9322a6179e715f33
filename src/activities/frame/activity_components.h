#pragma once
// The small parts the activity screens share: the word-audio player, the progress bar, the
// fireworks, the coin display and the label turner.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

// Speaks the directions when its screen opens, then, 6 s later, the flash cards' current word;
// later words when asked.
class WordAudio final : public Behaviour {
  public:
    WordAudio();
    std::string directions;  // none: this player only speaks words
    std::vector<std::string> SightWordsAudio;
    Ref<AudioSource> _audio;

    void SetUp();
    // Speaks word CurrentWord[count mod 5] on the next frame.
    void PlayAudio(int count);

    void Awake() override { SetUp(); }
    void Start() override;

  private:
    Task Directions();
    Task SpeakNextFrame(int count);
};

// The quizzes' bar of first-try answers, the object "ProgressBar". Its drawing (DrawnStates
// beside it, activity_layout.cpp) fills one step for each answer.
class ProgressBar final : public Behaviour {
  public:
    static constexpr int kSteps = 10;  // a quiz ends at ten first-try answers
    // Fills the bar of `screen`, when it has one, to `numCorrect` steps.
    static void SetProgress(Screen& screen, int numCorrect);
    void Awake() override;

  private:
    Ref<Animator> _animator;
};

// Fireworks over the screen, the object "Fireworks". Its drawing (DrawnStates beside it) sends
// out the bursts on the trigger "Start".
class Fireworks final : public Behaviour {
  public:
    // Sets off the fireworks of `screen`, when it has them.
    static void PlayFireworks(Screen& screen);
    void Awake() override;

  private:
    Ref<Animator> _animator;
};

// Shows the current player's coins; they change in the frame in which they are paid.
class CoinTracker final : public Behaviour {
  public:
    // The count's text size up to three digits; longer counts are set smaller, on one line.
    static constexpr float kFontSize = 80;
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
    Ref<Object> FCText;
    Ref<wr::Text> Text;
    void Awake() override;
    void FlipText();
};

}  // namespace wr
