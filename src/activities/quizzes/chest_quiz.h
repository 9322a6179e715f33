#pragma once
// The two quizzes that score the words. Each question speaks one of the five current words and
// shows it with two others on three chests; the child taps the chest with the spoken word. A
// first-try answer raises the word's status, a late one lowers it; three first-try answers in a
// row pay a coin, and ten end the quiz with one more. The treasure-chest quiz and the crab quiz
// differ only in how a chest shows a tap, so each is this one controller with its own look.
#include <array>
#include <cstdint>
#include <string>

#include "activities/frame/activity.h"
#include "activities/frame/activity_layout.h"
#include "words/word_counts.h"

namespace wr {

extern const ActivityRow kTreasureChestQuiz;
extern const ActivityRow kQuizHidingCrab;

class ChestQuiz : public Activity {
  public:
    static constexpr int kChests = 3;

    // Chest N (1 to 3) is the object "ClickedFlashCardN"; its card is "flashCardTextN". Slot
    // N - 1 of each array belongs to chest N.
    std::array<Ref<Object>, kChests> chest;
    std::array<Ref<Animator>, kChests> _animator;
    // The values last given to "isClosed", a name the chests' animators keep: the treasure
    // chests stand open while it is true, the crab's are shut while it is true.
    std::array<bool, kChests> isClosed{};
    std::array<bool, kChests> isGold{};
    std::array<Ref<Text>, kChests> flashCardText;

    std::array<int32_t, kCurrentWords> CurrentWordReference{};
    int count = 0;
    int correctWordReference = 0;
    std::string correctWord;
    int randomWord1Reference = 0, randomWord2Reference = 0;
    std::string randomWord1, randomWord2;
    int correctCard = 1, randomCard1 = 2, randomCard2 = 3;
    int numberOfAttempts = 0;
    int numCorrect = 0;
    int numCorrectInARow = 0;

    // A tap on chest `cardNumber` (1 to 3).
    void ClickedFlashCard(int cardNumber);
    // The next question: three words on the chests, the spoken one among them.
    void SelectSightWord();
    virtual void CloseChest() = 0;
    // Speaks the question's word again, at any time.
    void ReplayAudio();
    void SetPracticeWordStatus();

  protected:
    explicit ChestQuiz(const ActivityRow& row) : Activity(row) {}
    void Awake() override;
    void Start() override;
    void DirectionsDone() override;
    void ShowMove() override {
        if (chest[0]) ShowGesture(screen(), chest[0]->position(), chest[0]->position());
    }
    void SayCurrentWord() override { ReplayAudio(); }
    // How the chests stand when the screen opens.
    virtual void ShutAtStart() = 0;
    // Step one of a tap: every chest's flag before the tapped one is shown.
    virtual void MarkChestsTapped() = 0;
    // The tapped chest `n` (0 to 2) shows whether it holds the word.
    virtual void ShowTappedChest(int n, bool holdsTheWord) = 0;

  private:
    // The question's three words on the cards, unspoken.
    void DealQuestion();
    std::string WordText(int position) const;
    int32_t WordIndexAt(int position) const;
    void DrawOtherWords();
    void ScoreCorrectAnswer();
    Task NextQuestion();
    // "Try again", then the word once more.
    Task TryAgain();
    // True from a correct answer until the next question is asked: a second tap on the opened
    // chest is not a second answer.
    bool answered_ = false;
};

// "FlashCardQuiz": the tapped chest opens, with gold for the right word and empty for a wrong
// one. Its chests' "isClosed" is true while a chest stands open after a tap.
class FlipFlashCardQuiz final : public ChestQuiz {
  public:
    FlipFlashCardQuiz() : ChestQuiz(kTreasureChestQuiz) {}
    void CloseChest() override;

  protected:
    void ShutAtStart() override;
    void MarkChestsTapped() override;
    void ShowTappedChest(int n, bool holdsTheWord) override;
};

// "QuizHidingCrab": a crab hides in the chest with the right word; "isClosed" true is shut.
class QuizCrabHiding final : public ChestQuiz {
  public:
    QuizCrabHiding() : ChestQuiz(kQuizHidingCrab) {}
    // Crab N is shown at scale one, hidden at scale zero.
    std::array<Ref<Object>, kChests> crab;
    void CloseChest() override;

  protected:
    void Awake() override;
    void ShutAtStart() override;
    void MarkChestsTapped() override;
    void ShowTappedChest(int n, bool holdsTheWord) override;
};

}  // namespace wr
