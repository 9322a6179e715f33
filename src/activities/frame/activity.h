#pragma once
// The frame every learning activity follows: the input lock, the spoken directions, asking a
// word, paying coins, the congratulation sequence and leaving. Each activity's controller derives
// from Activity and gives its ActivityRow; the activity's own rules are its own code.
//
//   class FlipFlashCardQuiz final : public Activity {
//     public:
//       FlipFlashCardQuiz() : Activity(kTreasureChestQuiz) {}
//       void Start() override { StartTask(PlayDirections()); }
//       void ClickedFlashCard(int cardNumber) {
//           if (isInputLocked()) return;
//           ... SpeakWord(CurrentWordAt(count)); playCongrats(); PayCoins(1);
//           ... PlayCongrats();             // overlay, then once: fireworks, praise, leave
//           LockInput();                    // UnlockInput() inputLockingTime seconds later
//       }
//     protected:
//       void DirectionsDone() override { SelectSightWord(); }   // directionsTime after opening
//   };
//
// The screen lays out a "CongratsCanvas" (PlaceCongratsCanvas in activity_layout.h), which the
// frame finds by name, and the home and Repeat buttons bound to LoadPlayerHome() and
// RepeatDirections() (PlaceHomeButton).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/ui.h"
#include "words/word_list.h"

namespace wr {

// One activity's values in the frame.
struct ActivityRow {
    std::string_view directions;    // the clip spoken when the screen opens
    double directionsTime = 6;      // seconds from the directions to the first item
    float inputLockingTime = 0.3f;  // seconds one answer locks input; 0 never locks
    // The flash cards fire the fireworks at once and praise 1 s later; the others do both 1 s
    // after the overlay shows.
    bool fireworksFirst = false;
    // Leave steps: the play timer is stopped (the quizzes save instead), the previous scene is
    // set when not empty, and `nextScene` loads.
    bool stopTimer = true;
    std::string_view previousScene = {};
    std::string_view nextScene;
};

// Hands the play time so far to the current player (Timer::StopTimer), when the timer runs.
void StopPlayTimer();

class Activity : public Behaviour {
  public:
    explicit Activity(const ActivityRow& row);

    std::string directions;
    std::vector<std::string> congrats;
    std::vector<std::string> SightWordsAudio;  // the spoken word of each word index
    std::string coinAudio;
    std::string tryAgain;
    Ref<AudioSource> _audio;
    Ref<CanvasGroup> CongratsCanvas;
    bool isLoadNextScene = true;
    bool _inputLocked = false;
    float inputLockingTime;
    std::string loadNextScene;
    WordList wl;

    // Sets the lock; UnlockInput() clears it inputLockingTime seconds later.
    virtual void LockInput();
    virtual void UnlockInput();
    // Locked while an answer's lock lasts, and while the directions play before the first item.
    bool isInputLocked() const { return _inputLocked || !asking_; }
    // The directions are over and the first item was asked.
    bool Asking() const { return asking_; }
    // One praise clip, drawn at random from `congrats`. Not PlayCongrats() below: the two names,
    // which differ by case only, are the ones every activity is known by.
    void playCongrats();
    // Shows the overlay; the first time on a screen also fireworks, praise (the overlay reads
    // the one spoken) and, 3 s later, the leave steps. A second call only shows the overlay.
    void PlayCongrats();
    // The home button: leaves at once, saves nothing and leaves the play timer running.
    void LoadPlayerHome();
    // The Repeat button: the directions again and, once the first item has been asked, its word
    // after them. A second tap starts over.
    void RepeatDirections();

    // The word index of item `count`: CurrentWord[count mod 5]. A place that holds no word of
    // the table (a hand-edited save file) reads as the first word, so no screen reads past it.
    static int32_t CurrentWordAt(int count);
    // Speaks the word of a word index.
    void SpeakWord(int32_t wordIndex);
    // Pays `coins` into the current player's record (which saves) and plays coinAudio; a record
    // that cannot take them (coins below zero) stays as it was.
    void PayCoins(int coins);

  protected:
    void Awake() override;
    // Plays the directions, waits directionsTime, then DirectionsDone().
    Task PlayDirections();
    // Goes to the first item at once, as after the directions: for a later screen of a round
    // whose directions the child has heard.
    void SkipDirections();
    virtual void DirectionsDone() {}
    // While the directions are spoken: the pointing hand shows the move (ShowGesture).
    virtual void ShowMove() {}
    // Says the word the child is asked now; the shells, which ask none, say nothing.
    virtual void SayCurrentWord() {}
    // After the congratulation sequence: the row's leave steps.
    virtual void Leave();

  private:
    void ShowPraise();
    Task CongratsSequence();
    Task UnlockLater(float seconds);
    Task Repeat();
    const ActivityRow& row_;
    bool asking_ = false;
    uint64_t repeat_ = 0;
    int praise_ = 0;  // the place in `congrats` of the praise the overlay shows
};

}  // namespace wr
