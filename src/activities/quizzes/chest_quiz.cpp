#include "activities/quizzes/chest_quiz.h"

#include "activities/frame/activity_components.h"
#include "activities/frame/deal.h"
#include "core/game_manager.h"
#include "engine/engine.h"  // Ref<T>'s members
#include "engine/screen.h"

namespace wr {

const ActivityRow kTreasureChestQuiz{.directions = "voice/directions-treasure-quiz",
                                     .stopTimer = false,
                                     .previousScene = "SelectAFish",
                                     .nextScene = "Aquarium"};
const ActivityRow kQuizHidingCrab{.directions = "voice/directions-crab-quiz",
                                  .directionsTime = 3.5,
                                  .stopTimer = false,
                                  .previousScene = "SelectAFish",
                                  .nextScene = "Aquarium"};

void ChestQuiz::Awake() {
    Activity::Awake();
    for (int n = 0; n < kChests; ++n) {
        const std::string number = std::to_string(n + 1);
        if ((chest[n] = screen().Find("ClickedFlashCard" + number)))
            _animator[n] = &chest[n]->GetOrAdd<Animator>();
        if (Object* card = screen().Find("flashCardText" + number))
            flashCardText[n] = card->Get<Text>();
    }
}

void ChestQuiz::Start() {
    ShutAtStart();
    // Has to come before DealQuestion, which looks its words up in this copy.
    SetPracticeWordStatus();
    count = numCorrect = numCorrectInARow = 0;
    DealQuestion();  // the cards show their words while the directions are spoken
    StartTask(PlayDirections());
}

void ChestQuiz::DirectionsDone() {
    SpeakWord(WordIndexAt(correctWordReference));
    LockInput();  // input opens inputLockingTime after the word, not with it
}

void ChestQuiz::SetPracticeWordStatus() {
    CurrentWordReference = GameManager::gm->CurrentWord;
}

int32_t ChestQuiz::WordIndexAt(int position) const {
    const int32_t word = CurrentWordReference[position];
    // A hand-edited save file can hold anything: such a place asks the first word of the table.
    return word >= 0 && word < kWordCount ? word : 0;
}

std::string ChestQuiz::WordText(int position) const {
    return wl.SightWords[WordIndexAt(position)];
}

void ChestQuiz::SelectSightWord() {
    DealQuestion();
    SpeakWord(WordIndexAt(correctWordReference));
}

void ChestQuiz::DealQuestion() {
    numberOfAttempts = 0;
    answered_ = false;
    // Walks the five words in order and starts over: count 0 asks place 0, count 4 place 4, count
    // 7 place 2.
    correctWordReference = count % kCurrentWords;
    correctWord = WordText(correctWordReference);
    DrawOtherWords();

    std::array<int, kChests> cards{1, 2, 3};
    Shuffle(std::span(cards), random());
    // Shuffled to 3, 1, 2, for example, the spoken word goes on chest 3 and the others on chests 1
    // and 2.
    correctCard = cards[0];
    randomCard1 = cards[1];
    randomCard2 = cards[2];

    const auto show = [this](int card, const std::string& word) {
        if (Text* text = flashCardText[card - 1].get()) text->text = word;
    };
    show(correctCard, correctWord);
    show(randomCard1, randomWord1);
    show(randomCard2, randomWord2);
}

// Two other places of the five words, all three places different. When the five words hold the
// spoken word twice (an old or hand-edited file), the other cards come from places whose word
// differs from it wherever the five words leave two such places.
void ChestQuiz::DrawOtherWords() {
    std::vector<int> others, otherWords;
    for (int p = 0; p < kCurrentWords; ++p) {
        if (p == correctWordReference) continue;
        others.push_back(p);
        if (WordText(p) != correctWord) otherWords.push_back(p);
    }
    // With "the, and, the, you, see" and place 0 spoken, places 1, 3 and 4 remain to draw from. If
    // fewer than two places differ, all four others stay in, so there are always two to draw.
    if (otherWords.size() >= 2) others = otherWords;
    DrawToFront(std::span(others), 2, random());
    randomWord1Reference = others[0];
    randomWord2Reference = others[1];
    randomWord1 = WordText(randomWord1Reference);
    randomWord2 = WordText(randomWord2Reference);
}

void ChestQuiz::ClickedFlashCard(int cardNumber) {
    if (isInputLocked() || answered_) return;
    MarkChestsTapped();
    ++numberOfAttempts;
    const bool onAChest = cardNumber >= 1 && cardNumber <= kChests;
    // A card counts by the word it shows: where the five words hold the spoken word twice and no
    // other word was left to draw, two cards show it and both are right.
    const bool correct =
        onAChest &&
        (cardNumber == correctCard ||
         (flashCardText[cardNumber - 1] && flashCardText[cardNumber - 1]->text == correctWord));
    if (onAChest) ShowTappedChest(cardNumber - 1, correct);

    if (correct) {
        ScoreCorrectAnswer();
    } else {
        StartTask(TryAgain());
    }
    LockInput();
}

Task ChestQuiz::TryAgain() {
    _audio->Play(tryAgain);
    co_await engine().audio().UntilSilent();
    // The word again, so the child hears what to look for.
    if (!answered_) ReplayAudio();
}

void ChestQuiz::ScoreCorrectAnswer() {
    answered_ = true;
    const int32_t w = WordIndexAt(correctWordReference);
    playCongrats();
    if (numberOfAttempts == 1) {
        GameManager::gm->UpdatePlayerWordStatus(w, 1);
        GameManager::gm->DecreaseWordPriority(w);
        ++numCorrect;
        if (++numCorrectInARow >= 3) {
            PayCoins(1);
            numCorrectInARow = 0;
        }
        ProgressBar::SetProgress(screen(), numCorrect);
        if (numCorrect >= 10) PayCoins(1);
    } else {
        GameManager::gm->UpdatePlayerWordStatus(w, -1);
        GameManager::gm->progress.WordWrongFirst(GameManager::gm->GetPlayer()->GetSlot(), w);
        numCorrectInARow = 0;
    }

    if (numCorrect >= 10) {
        GameManager::gm->Save();
        PlayCongrats();
    } else if (count < 20) {
        StartTask(NextQuestion());
    } else {
        count = 0;
        GameManager::gm->Save();
        PlayCongrats();
    }
    ++count;
}

Task ChestQuiz::NextQuestion() {
    co_await Wait(1);
    // Shut before the new words are dealt, so an open chest never stands under the next question's
    // card.
    CloseChest();
    co_await Wait(0.5);
    SelectSightWord();
}

void ChestQuiz::ReplayAudio() {
    SpeakWord(WordIndexAt(correctWordReference));
}

void FlipFlashCardQuiz::ShutAtStart() {
    CloseChest();
}

void FlipFlashCardQuiz::MarkChestsTapped() {
    isClosed.fill(true);
}

void FlipFlashCardQuiz::ShowTappedChest(int n, bool holdsTheWord) {
    isGold[n] = holdsTheWord;
    if (!_animator[n]) return;
    // Set before "isClosed", because the opening that flag starts reads "isGold" to decide whether
    // the chest sparkles.
    _animator[n]->SetBool("isGold", holdsTheWord);
    _animator[n]->SetBool("isClosed", true);
}

void FlipFlashCardQuiz::CloseChest() {
    // `isGold` keeps its last value; the next tap on that chest overwrites it.
    isClosed.fill(false);
    for (const Ref<Animator>& animator : _animator)
        if (animator) animator->SetBool("isClosed", false);
}

void QuizCrabHiding::Awake() {
    // The base must find the chests and animators first; the crabs are then hidden by CloseChest,
    // which Start reaches through ShutAtStart.
    ChestQuiz::Awake();
    for (int n = 0; n < kChests; ++n) crab[n] = screen().Find("crab" + std::to_string(n + 1));
}

void QuizCrabHiding::ShutAtStart() {
    CloseChest();
}

void QuizCrabHiding::MarkChestsTapped() {
    isClosed.fill(false);
}

void QuizCrabHiding::ShowTappedChest(int n, bool holdsTheWord) {
    isGold[n] = holdsTheWord;
    if (_animator[n]) _animator[n]->SetBool("isClosed", false);
    // A wrong chest opens too, but its crab stays at scale zero, so it looks empty.
    if (holdsTheWord && crab[n]) crab[n]->localScale = {1, 1, 1};
}

void QuizCrabHiding::CloseChest() {
    isClosed.fill(true);
    for (const Ref<Animator>& animator : _animator)
        if (animator) animator->SetBool("isClosed", true);
    for (const Ref<Object>& c : crab)
        if (c) c->localScale = {0, 0, 0};
}

}  // namespace wr
