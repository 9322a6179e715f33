/*
 * Runs the progress bar, the fireworks, the coin count and the label turner. The bar and the
 * fireworks are reached through static functions: each leaves its Animator in a class-wide pointer
 * at Awake, a call sets a number or a trigger on it, and Update later turns that into movement.
 * With no such object on the screen the calls do nothing. The coin count goes the other way and
 * reads GameManager every frame.
 */
#include "activities/activity_components.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "platform/log.h"

namespace wr {

// ---- ProgressBar ----

Animator* ProgressBar::_animator = nullptr;

void ProgressBar::SetProgress(int numCorrect) {
    if (_animator) _animator->SetInteger("NumCorrect", numCorrect);
}

void ProgressBar::Awake() {
    _animator = &object().GetOrAdd<Animator>();
    for (auto& child : object().children())
        if (child->name() == "ProgressBarFill") fill_ = child.get();
}

// Clears the pointer only if it is still this bar's own: a new screen's bar may have taken it over
// already and must not be cut off.
ProgressBar::~ProgressBar() {
    if (_animator == object().Get<Animator>()) _animator = nullptr;
}

void ProgressBar::Update() {
    if (!fill_) return;
    const float target = std::clamp(object().Get<Animator>()->GetInteger("NumCorrect"), 0, kSteps);
    // Fills at two steps a second, so the child sees the step being added.
    shown_ = std::min(target, shown_ + 2 * deltaTime());
    if (shown_ > target) shown_ = target;
    const float part = shown_ / kSteps;
    fill_->localScale.x = part;
    // Moves the shrunken fill so that its left edge stays put. For a bar 1000 wide at 3 of 10
    // steps, part is 0.3 and x is -350, so the fill runs from -500 to -200.
    fill_->localPosition.x = -object().size.x / 2 * (1 - part);
}

// ---- Fireworks ----

Animator* Fireworks::_animator = nullptr;

void Fireworks::PlayFireworks() {
    if (_animator) _animator->SetTrigger("Start");
}

void Fireworks::Awake() {
    _animator = &object().GetOrAdd<Animator>();
    for (auto& burst : object().children()) burst->SetActive(false);
}

Fireworks::~Fireworks() {
    if (_animator == object().Get<Animator>()) _animator = nullptr;
}

void Fireworks::Update() {
    // Taking the trigger clears it, so one PlayFireworks starts Burst once.
    if (object().Get<Animator>()->ConsumeTrigger("Start")) StartTask(Burst());
}

// Each burst in turn swells from a spark and fades.
Task Fireworks::Burst() {
    constexpr double kEach = 1.2, kStagger = 0.25;
    const double start = time();
    const auto& bursts = object().children();
    for (double t = 0; t < kEach + kStagger * double(bursts.size()); t = time() - start) {
        for (size_t i = 0; i < bursts.size(); ++i) {
            // Runs from 0 to 1 over a burst's own 1.2 seconds. The third burst at t = 0.8 has
            // local 0.25: its scale is 0.2 + 1.1 × 0.5 = 0.75 and its alpha 239.
            const double local = (t - kStagger * double(i)) / kEach;
            Object& burst = *bursts[i];
            burst.SetActive(local >= 0 && local < 1);
            if (local < 0 || local >= 1) continue;
            const float grow = 0.2f + 1.1f * float(std::min(1.0, local * 2));
            burst.localScale = {grow, grow, 1};
            burst.Get<Image>()->color.a = static_cast<uint8_t>(255 * (1 - local * local));
        }
        co_await NextFrame();
    }
    for (auto& burst : bursts) burst->SetActive(false);
}

// ---- CoinTracker ----

void CoinTracker::Awake() {
    if (!coinText) coinText = object().GetInChildren<wr::Text>();
    prevCoins = GameManager::gm->GetCoins();
    ShowCoins();
}

void CoinTracker::ShowCoins() {
    numCoins = GameManager::gm->GetCoins();
    if (coinText) coinText->text = std::to_string(numCoins);
}

// ---- CountDownText ----

void CountDownText::Awake() {
    if (!FCText) FCText = &object();
    if (!Text) Text = FCText->Get<wr::Text>();
}

void CountDownText::FlipText() {
    log().Line("Flip Text");
    FCText->Rotate180AboutY();
}

}  // namespace wr
