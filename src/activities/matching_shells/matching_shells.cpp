#include "activities/matching_shells/matching_shells.h"

#include "activities/frame/activity_layout.h"
#include "activities/frame/deal.h"
#include "core/game_manager.h"
#include "engine/drawn_states.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "screens/current_player.h"
#include "screens/pop_up_canvas.h"

namespace wr {

const ActivityRow kMatchingShells{.directions = "voice/directions-matching-shells",
                                  .nextScene = "SelectThirdGame"};

void MatchingShells::Awake() {
    Activity::Awake();
    // Both card numbers start at 0, which is no shell, so on a fresh object this only sets
    // isReflipDone.
    ReflipCards();
    for (int k = 0; k < kShells; ++k) {
        if (shell[k]) _animator[k] = &shell[k]->GetOrAdd<Animator>();
        isCardFlipped[k] = false;
        if (_animator[k]) _animator[k]->SetBool("isClosed", true);
    }
    isReflipDone = true;
    // The deal holds places 0 to 4, and WordIndexUnder looks them up in this table, so it has to
    // be filled before SelectSightWord reads any word.
    SetPracticeWordStatus();
    numCorrectMatches = 0;
}

void MatchingShells::DirectionsDone() {
    SelectSightWord();
}

void MatchingShells::SetPracticeWordStatus() {
    for (int i = 0; i < kCurrentWords; ++i) CurrentWordReference[i] = CurrentWordAt(i);
}

void MatchingShells::SelectSightWord() {
    numCardsFlipped = 0;
    SetFlashCards();
    for (int k = 1; k <= kShells; ++k) {
        if (!flashCardText[k - 1]) continue;
        flashCardText[k - 1]->text = WordUnder(k);
        // The text is written at the deal but stays hidden until SetOpen shows it.
        flashCardText[k - 1]->enabled = false;
    }
}

void MatchingShells::SetFlashCards() {
    // Integer division gives 0, 0, 1, 1 and so on up to 4, 4; the shuffle then only reorders them,
    // so each place keeps exactly two shells.
    for (int entry = 0; entry < kShells; ++entry)
        flashcards[entry] = entry / 2;  // each place twice
    Shuffle(std::span(flashcards), random());
}

int32_t MatchingShells::WordIndexUnder(int cardNumber) const {
    // Two lookups: if flashcards[2] is 4, shell 3 has the word index in CurrentWordReference[4].
    // The number is not checked here, so callers must pass 1 to kShells.
    return CurrentWordReference[flashcards[cardNumber - 1]];
}

const std::string& MatchingShells::WordUnder(int cardNumber) const {
    return wl.SightWords[WordIndexUnder(cardNumber)];
}

void MatchingShells::ClickedFlashCard(int cardNumber) {
    // The shells stand ready while the directions are spoken, and open once they are heard.
    if (!Asking() || !isReflipDone || cardNumber < 1 || cardNumber > kShells) return;
    SpeakWord(WordIndexUnder(cardNumber));
    // An open shell says its word again but does not reach StoreCardNumber, so a shell cannot be
    // matched with itself.
    if (!isCardFlipped[cardNumber - 1]) {
        SetOpen(cardNumber, true);
        // Comparing the count before and after starts the ending only on the tap that takes it
        // from four to five.
        const int matchesBefore = numCorrectMatches;
        StoreCardNumber(cardNumber);
        if (numCorrectMatches == kPairs && matchesBefore == kPairs - 1)
            StartTask(LoadNextSceneLater());
    }
    LockInput();
}

void MatchingShells::StoreCardNumber(int cardNumber) {
    // numCardsFlipped is 0 or 1: it tells whether this tap is the first or the second of a turn.
    if (numCardsFlipped == 0) {
        cardNumber1 = cardNumber;
        numCardsFlipped = 1;
        return;
    }
    cardNumber2 = cardNumber;
    numCardsFlipped = 0;
    // By the word shown, not by its place among the five: a word that stands twice among them
    // ("way" is in the lists twice) shows four shells that all match.
    if (WordUnder(cardNumber1) != WordUnder(cardNumber2)) {
        // Cleared before the task starts, so a third shell cannot be opened while two unlike ones
        // wait to shut.
        isReflipDone = false;
        StartTask(ReflipLater());
    } else {
        ++numCorrectMatches;
    }
}

Task MatchingShells::ReflipLater() {
    // The child hears the second word out and has a moment to see both before they close.
    co_await Wait(kWrongPairShownSeconds);
    co_await engine().audio().UntilSilent();
    ReflipCards();
}

void MatchingShells::ReflipCards() {
    // After a match the numbers stay stored, but that pair is not shut later: ReflipLater follows
    // only a mismatch, by which time both numbers have been overwritten.
    for (int k : {cardNumber1, cardNumber2})
        if (k >= 1 && k <= kShells) SetOpen(k, false);
    isReflipDone = true;
}

// Keeps the animator's flag, the word's visibility and isCardFlipped in agreement, so a shell's
// state should be changed through here. The flag is the inverse of `open`.
void MatchingShells::SetOpen(int cardNumber, bool open) {
    const int k = cardNumber - 1;
    if (_animator[k]) _animator[k]->SetBool("isClosed", !open);
    if (flashCardText[k]) flashCardText[k]->enabled = open;
    isCardFlipped[k] = open;
}

Task MatchingShells::LoadNextSceneLater() {
    co_await Wait(2);
    LoadNextScene();
}

void MatchingShells::LoadNextScene() {
    PayCoins(3);
    PlayCongrats();
}

namespace {

// A shell springs open with a little pop and settles shut with a small dip.
Task OpenOrClose(Object& shell, int closed) {
    // The first tween overshoots to 1.1 on opening or 0.92 on closing, and the second returns to
    // full size, 0.3 s in all.
    const float peak = closed ? 0.92f : 1.1f;
    co_await ScaleTo(shell, {peak, peak, 1}, 0.12, Ease::Out);
    co_await ScaleTo(shell, {1, 1, 1}, 0.18, Ease::InOut);
}

}  // namespace

void BuildMatchingShells(Screen& s) {
    using namespace widgets;
    MatchingShells& shells = s.Create("MatchingShells").Add<MatchingShells>();
    Background(s, "SandBackground");

    Object& main = s.Create("MainCanvas");
    // The rows stand clear of the buttons above them and of the sand's shell below, which a
    // child would take for one more shell.
    const Grid grid{.center = {0, 0},
                    .columns = MatchingShells::kPairs,
                    .rows = 2,
                    .cell = {320, 290},
                    .gap = {40, 70}};
    for (int k = 1; k <= MatchingShells::kShells; ++k) {
        Object& shell = s.Create("ClickedFlashCard" + std::to_string(k), &main);
        const Vec2 at = grid.At(k - 1);
        shell.localPosition = {at.x, at.y, 0};
        shell.size = grid.cell;
        shell.Add<Image>("ShellClosed");
        shell.Add<Button>().onClick = [shells = Ref(&shells), k] { shells->ClickedFlashCard(k); };
        shell.Add<Animator>();
        DrawnStates& look = shell.Add<DrawnStates>();
        look.states = {{"isClosed", 1, "ShellClosed"}, {"", 0, "ShellOpen"}};
        look.changes = {{"isClosed", OpenOrClose}};
        Object& word = Label(s, {.name = "flashCardText" + std::to_string(k),
                                 .parent = &shell,
                                 .at = {0, -25},
                                 .size = {300, 160},
                                 .fontSize = 56,  // "Christmas" on one line, inside the shell
                                 .bold = true});
        word.Get<Text>()->enabled = false;
        shells.shell[k - 1] = &shell;
        shells.flashCardText[k - 1] = word.Get<Text>();
    }

    PlaceHomeButton(s, shells);
    PlaceCoinTracker(s);
    PlaceCongratsCanvas(s);
    PopUpCanvas::Place(
        s, "Tap two shells to see their words. Find the two shells with the same word!");
}

void RegisterMatchingShells(ScreenRegistry& registry) {
    registry.Add("MatchingShells", ForCurrentPlayer(BuildMatchingShells));
}

}  // namespace wr
