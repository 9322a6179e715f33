/*
 * Gives activity screens their small shared behaviours: a word player, a coin count, a label
 * turner, and two that drive the animators of the progress bar and the fireworks. Those two are
 * reached through static calls that look up the object by name on the given screen and do nothing
 * when it, its behaviour or its animator is absent. Since Awake sets the animator, a call made
 * earlier has no effect.
 */
#include "activities/frame/activity_components.h"

#include <algorithm>
#include <string>

#include "activities/flash_cards/flash_cards.h"
#include "activities/frame/activity.h"
#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace wr {

// ---- WordAudio ----

WordAudio::WordAudio() {
    SightWordsAudio.reserve(kWordCount);
    for (int i = 0; i < kWordCount; ++i) SightWordsAudio.push_back(clips::WordClip(i));
}

void WordAudio::SetUp() {
    _audio = &object().GetOrAdd<AudioSource>();
}

void WordAudio::Start() {
    StartTask(Directions());
}

Task WordAudio::Directions() {
    _audio->Play(directions);
    co_await Wait(6);
    // The count is read after the wait, so fish caught meanwhile decide which word is spoken.
    PlayAudio(FlipFlashCards::GetCount());
}

void WordAudio::PlayAudio(int count) {
    if (count == 0) SetUp();
    StartTask(SpeakNextFrame(count));
}

Task WordAudio::SpeakNextFrame(int count) {
    co_await NextFrame();
    const int32_t word = Activity::CurrentWordAt(count);
    // CurrentWordAt never returns a negative index, so only the upper end is checked.
    if (word < static_cast<int32_t>(SightWordsAudio.size())) _audio->Play(SightWordsAudio[word]);
}

// ---- ProgressBar ----

void ProgressBar::SetProgress(Screen& screen, int numCorrect) {
    if (Object* o = screen.Find("ProgressBar"))
        if (ProgressBar* bar = o->Get<ProgressBar>(); bar && bar->_animator)
            bar->_animator->SetInteger("NumCorrect", numCorrect);
}

void ProgressBar::Awake() {
    _animator = &object().GetOrAdd<Animator>();
}

// ---- Fireworks ----

void Fireworks::PlayFireworks(Screen& screen) {
    if (Object* o = screen.Find("Fireworks"))
        if (Fireworks* fireworks = o->Get<Fireworks>(); fireworks && fireworks->_animator)
            fireworks->_animator->SetTrigger("Start");
}

void Fireworks::Awake() {
    _animator = &object().GetOrAdd<Animator>();
}

// ---- CoinTracker ----

void CoinTracker::Awake() {
    if (!coinText) coinText = object().GetInChildren<wr::Text>();
    prevCoins = GameManager::gm->GetCoins();
    ShowCoins();
}

void CoinTracker::ShowCoins() {
    numCoins = GameManager::gm->GetCoins();
    if (!coinText) return;
    coinText->text = std::to_string(numCoins);
    // Scales by 3 / digits, capped at 1: up to three digits stay at 80, four give 60 and five give
    // 48.
    coinText->fontSize = CoinTracker::kFontSize * std::min(1.f, 3.f / coinText->text.size());
}

// ---- CountDownText ----

void CountDownText::Awake() {
    if (!FCText) FCText = &object();
    // The member Text hides the type of the same name here, so the type needs its wr:: prefix.
    if (!Text) Text = FCText->Get<wr::Text>();
}

void CountDownText::FlipText() {
    log().Line("Flip Text");
    FCText->Rotate180AboutY();
}

}  // namespace wr
