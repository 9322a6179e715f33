#pragma once
// "MatchingShells": a memory game. Ten closed shells, each of the five current words under two of
// them; the child opens two at a time, hears each word, and two shells showing the same word stay
// open. Five pairs pay three coins and lead on.
#include <array>
#include <cstdint>
#include <string>

#include "activities/frame/activity.h"
#include "activities/frame/activity_layout.h"
#include "engine/screen.h"
#include "words/word_counts.h"

namespace wr {

extern const ActivityRow kMatchingShells;

class MatchingShells final : public Activity {
  public:
    static constexpr int kPairs = kCurrentWords;  // each current word under two shells
    static constexpr int kShells = 2 * kPairs;
    // The least time a wrong pair stays open; longer while the second word is still spoken.
    static constexpr double kWrongPairShownSeconds = 1.5;

    MatchingShells() : Activity(kMatchingShells) {}

    // Shell k (1 to 10) is entry k - 1, as the screen lays them out.
    std::array<Ref<Object>, kShells> shell;
    std::array<Ref<Animator>, kShells> _animator;
    std::array<Ref<Text>, kShells> flashCardText;
    std::array<bool, kShells> isCardFlipped{};
    std::array<int32_t, kCurrentWords> CurrentWordReference{};
    // For shell k, entry k - 1 is the place in CurrentWordReference of the word under it.
    std::array<int, kShells> flashcards{};
    int numCardsFlipped = 0;
    int cardNumber1 = 0, cardNumber2 = 0;
    bool isReflipDone = true;
    int numCorrectMatches = 0;

    // A tap on shell `cardNumber` (1 to 10).
    void ClickedFlashCard(int cardNumber);
    void StoreCardNumber(int cardNumber);
    void ReflipCards();
    void SelectSightWord();
    // Deals the five words, each under two shells at random.
    void SetFlashCards();
    void SetPracticeWordStatus();
    void LoadNextScene();

    // The word shown in shell k.
    const std::string& WordUnder(int cardNumber) const;

  protected:
    void Awake() override;
    void Start() override { StartTask(PlayDirections()); }
    void DirectionsDone() override;
    void ShowMove() override {
        if (shell[0]) ShowGesture(screen(), shell[0]->position(), shell[0]->position());
    }

  private:
    int32_t WordIndexUnder(int cardNumber) const;
    void SetOpen(int cardNumber, bool open);
    Task ReflipLater();
    Task LoadNextSceneLater();
};

// "MatchingShells".
void RegisterMatchingShells(ScreenRegistry& registry);

}  // namespace wr
