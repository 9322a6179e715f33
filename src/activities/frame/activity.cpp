/*
 * Carries a learning screen from its opening to its end. PlayDirections speaks, waits and then
 * hands over to the subclass through DirectionsDone; PlayCongrats closes the round through
 * CongratsSequence and Leave. Input is held back by two flags: asking_, false until the first
 * item, and _inputLocked, which LockInput sets and a timed task clears. The timed steps run as
 * tasks and share the one source in _audio, so Awake has to run before a clip is played.
 */
#include "activities/frame/activity.h"

#include <algorithm>

#include "activities/frame/activity_components.h"
#include "core/game_error.h"
#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "screens/timer.h"

namespace wr {

void StopPlayTimer() {
    if (Timer::myTimer) Timer::myTimer->StopTimer();
}

// The row is kept by reference and read again in PlayDirections, CongratsSequence and Leave, so it
// must outlive the activity.
Activity::Activity(const ActivityRow& row)
    : directions(row.directions),
      congrats(clips::kCongrats.begin(), clips::kCongrats.end()),
      coinAudio(clips::kCoin),
      tryAgain(clips::kTryAgain),
      inputLockingTime(row.inputLockingTime),
      loadNextScene(row.nextScene),
      row_(row) {
    SightWordsAudio.reserve(kWordCount);
    for (int i = 0; i < kWordCount; ++i) SightWordsAudio.push_back(clips::WordClip(i));
}

void Activity::Awake() {
    isLoadNextScene = true;
    // On a screen without the overlay the reference stays empty, and PlayCongrats goes straight to
    // the closing sequence.
    if (!CongratsCanvas)
        if (Object* canvas = screen().Find("CongratsCanvas"))
            CongratsCanvas = &canvas->GetOrAdd<CanvasGroup>();
    if (CongratsCanvas) CongratsCanvas->Hide();
    _audio = &object().GetOrAdd<AudioSource>();
}

// The first item comes once the directions have been heard out, however late they started.
Task Activity::PlayDirections() {
    _audio->Play(directions);
    ShowMove();
    // Both waits must pass: with the default 6 s, a clip that ends after 8 s puts the first item
    // at about 8 s, while a 4 s clip still leaves it at 6 s.
    co_await Wait(row_.directionsTime);
    co_await engine().audio().UntilSilent();
    // Set before the hook, so that code called from DirectionsDone already finds the activity
    // asking.
    asking_ = true;
    DirectionsDone();
}

void Activity::SkipDirections() {
    asking_ = true;
    DirectionsDone();
}

void Activity::RepeatDirections() {
    // Stopping the earlier repeat keeps two waiting tasks from both saying the word once the sound
    // ends; 0 means none was started.
    if (repeat_) screen().tasks().Stop(repeat_);
    repeat_ = StartTask(Repeat());
}

Task Activity::Repeat() {
    _audio->Play(directions);
    co_await engine().audio().UntilSilent();
    // Tested after the wait, so a first item asked in the meantime still gets its word.
    if (asking_) SayCurrentWord();
}

void Activity::LockInput() {
    _inputLocked = true;
    StartTask(UnlockLater(inputLockingTime));
}

Task Activity::UnlockLater(float seconds) {
    co_await Wait(seconds);
    UnlockInput();
}

void Activity::UnlockInput() {
    _inputLocked = false;
}

void Activity::playCongrats() {
    if (congrats.empty()) return;
    // Range leaves out its upper bound, so size() is the right limit.
    _audio->Play(congrats[random().Range(0, static_cast<int>(congrats.size()))]);
}

void Activity::PlayCongrats() {
    if (CongratsCanvas && !CongratsCanvas->interactable) {
        CongratsCanvas->Show();
        // Its card (the first child) grows in from the middle with a little overshoot.
        if (!CongratsCanvas->object().children().empty()) {
            Object& card = *CongratsCanvas->object().children().front();
            card.localScale = {0.3f, 0.3f, 1};
            card.StartTask(ScaleTo(card, {1, 1, 1}, 0.35, Ease::OutBack));
        }
    }
    if (!isLoadNextScene) return;
    // Cleared before the sequence starts, so a second call cannot start a second sequence and load
    // the next screen twice.
    isLoadNextScene = false;
    ShowPraise();
    StartTask(CongratsSequence());
}

// The overlay reads the praise that will be spoken.
void Activity::ShowPraise() {
    if (congrats.empty()) return;
    praise_ = random().Range(0, static_cast<int>(congrats.size()));
    // The texts run parallel to kCongrats, not to `congrats`, so the clip is looked up there for
    // its index; a clip that is not in the table leaves the text as it was.
    const auto said =
        std::find(clips::kCongrats.begin(), clips::kCongrats.end(), congrats[praise_]);
    Object* text = screen().Find("CongratsText");
    if (text && said != clips::kCongrats.end())
        text->Get<Text>()->text = clips::kCongratsTexts[said - clips::kCongrats.begin()];
}

Task Activity::CongratsSequence() {
    if (row_.fireworksFirst) Fireworks::PlayFireworks(screen());
    co_await Wait(1);
    if (!row_.fireworksFirst) Fireworks::PlayFireworks(screen());
    if (!congrats.empty()) _audio->Play(congrats[praise_]);
    co_await Wait(2);
    Leave();
}

void Activity::Leave() {
    if (row_.stopTimer) StopPlayTimer();
    if (!row_.previousScene.empty())
        GameManager::gm->SetPreviousScene(std::string(row_.previousScene));
    // Loads the member, not the row's value, so a changed loadNextScene takes effect here.
    engine().LoadScreen(loadNextScene);
}

void Activity::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

int32_t Activity::CurrentWordAt(int count) {
    // In C++ the remainder takes the sign of the count, hence the second step: with five words, 7
    // gives 2 and -1 gives 4.
    const int place = ((count % kCurrentWords) + kCurrentWords) % kCurrentWords;
    const int32_t word = GameManager::gm->CurrentWord[place];
    return word >= 0 && word < kWordCount ? word : 0;
}

void Activity::SpeakWord(int32_t wordIndex) {
    if (wordIndex >= 0 && wordIndex < static_cast<int32_t>(SightWordsAudio.size()))
        _audio->Play(SightWordsAudio[wordIndex]);
}

void Activity::PayCoins(int coins) {
    // Only GameError is absorbed; the coin sound and the refresh below run whether or not the
    // payment was taken.
    try {
        GameManager::gm->SetCoins(coins);
    } catch (const GameError& e) {
        // A count below zero (an edited save file) takes no payment; the game goes on.
        log().Line(e.what());
    }
    _audio->Play(coinAudio);
    // A payment from a timed step comes after this frame's Update: show it now all the same.
    screen().root().ForEach([](Object& o) {
        if (auto* tracker = o.Get<CoinTracker>()) tracker->ShowCoins();
    });
}

}  // namespace wr
