/*
 * Builds and runs a pop-up with two steps: hold a button for kHoldSeconds, then tap the number
 * that is spelled out in words. Place lays out both steps once and gives the gate references to
 * the parts that change later. Open stores a callback and shows the hold step; Update adds up the
 * held time and moves on to AskNumber, whose buttons lead to Choose. Choose closes the gate
 * whatever the answer and runs the callback only after the right one. Which CanvasGroup is
 * interactable tells the current step, so no separate state is kept.
 */
#include "menus/parental_gate.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets.h"

namespace wr {
namespace {

constexpr float kProgressWidth = 560;

// Walks up the parents starting at `inner` itself, so an object counts as within itself. A null
// `inner` gives false.
bool IsWithin(const Object* inner, const Object* outer) {
    for (; inner; inner = inner->parent())
        if (inner == outer) return true;
    return false;
}

// Two other numbers that look like `n` to a child who knows some digits: its digits swapped,
// ten more or less, one more or less.
std::array<int, 2> LookAlikes(int n) {
    const int tens = n / 10, ones = n % 10;
    std::vector<int> picks;
    // Candidates are tried in this order and the first two that pass are used: 47 gives 74 and 57.
    // For 30 the swap is 3 and drops out, leaving 40 and 20; for 99 only 89 and 98 pass. From 21
    // to 99 both n - 10 and n - 1 are in range, so picks[0] and picks[1] exist.
    for (int candidate : {ones * 10 + tens, n + 10, n - 10, n + 1, n - 1}) {
        const bool fresh = std::find(picks.begin(), picks.end(), candidate) == picks.end();
        if (candidate >= 10 && candidate <= 99 && candidate != n && fresh)
            picks.push_back(candidate);
    }
    return {picks[0], picks[1]};
}

}  // namespace

// `n` indexes the tables directly, so it must lie in 0 to 99. 47 takes "forty" from kTens[4] and
// adds "-seven"; 30 has no ones and stays "thirty".
std::string NumberInWords(int n) {
    static const char* const kSmall[] = {"zero",    "one",     "two",       "three",    "four",
                                         "five",    "six",     "seven",     "eight",    "nine",
                                         "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                        "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20) return kSmall[n];
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kSmall[n % 10];
    return words;
}

ParentalGate& ParentalGate::Place(Screen& screen) {
    using namespace widgets;
    auto [panel, card] = Panel(screen, {.name = "ParentalGate", .cardSize = {1400, 860}});
    ParentalGate& gate = panel.Add<ParentalGate>();

    Label(screen, {.name = "ParentalGateTitle",
                   .parent = &card,
                   .at = {-60, 330},
                   .size = {1100, 120},
                   .text = "For grown-ups",
                   .fontSize = 80,
                   .bold = true});
    BigButton(screen, {.name = "ParentalGateClose",
                       .parent = &card,
                       .at = {600, 330},
                       .size = {160, 160},
                       .color = kCoral,
                       .picture = "IconClose",
                       .onClick = [&gate] { gate.Close(); }});

    Object& hold = screen.Create("ParentalGateHoldStep", &card);
    hold.Add<CanvasGroup>();
    Label(screen, {.name = "ParentalGateHoldText",
                   .parent = &hold,
                   .at = {0, 150},
                   .size = {1200, 120},
                   .text = "Hold the button for 3 seconds",
                   .fontSize = 64});
    Object& holdButton = screen.Create("ParentalGateHold", &hold);
    holdButton.localPosition = {0, -60, 0};
    holdButton.size = {600, 220};
    holdButton.Add<Image>("", kSea);
    holdButton.Add<Text>("Hold", 90, kWhite).bold = true;
    Object& track = screen.Create("ParentalGateHoldTrack", &hold);
    track.localPosition = {0, -250, 0};
    track.size = {kProgressWidth, 40};
    track.Add<Image>("", Color{210, 210, 210, 255});
    Object& progress = screen.Create("ParentalGateHoldProgress", &track);
    progress.size = {kProgressWidth, 40};
    progress.Add<Image>("", kKelp);

    Object& number = screen.Create("ParentalGateNumberStep", &card);
    number.Add<CanvasGroup>();
    Label(screen, {.name = "ParentalGateQuestion",
                   .parent = &number,
                   .at = {0, 150},
                   .size = {1200, 140},
                   .fontSize = 64});
    for (int i = 0; i < 3; ++i) {
        Object& choice = BigButton(screen, {.name = "ParentalGateChoice" + std::to_string(i + 1),
                                            .parent = &number,
                                            .at = {-420.f + 420.f * i, -120},
                                            .size = {340, 240},
                                            .color = kSand,
                                            .word = "?",
                                            .fontSize = 110,
                                            .onClick = [&gate, i] { gate.Choose(i); }});
        // AskNumber writes the digits over the "?" through this reference.
        gate.choiceTexts_[i] = choice.GetInChildren<Text>();
    }

    gate.holdStep_ = hold.Get<CanvasGroup>();
    gate.numberStep_ = number.Get<CanvasGroup>();
    gate.holdButton_ = &holdButton;
    gate.progress_ = &progress;
    gate.question_ = screen.Find("ParentalGateQuestion")->Get<Text>();
    return gate;
}

void ParentalGate::Awake() {
    panel_ = object().Get<CanvasGroup>();
    panel_->Hide();
}

bool ParentalGate::IsOpen() const {
    return panel_ && panel_->interactable;
}

// Opening again while the gate is up replaces the callback and starts over from an empty bar.
void ParentalGate::Open(std::function<void()> onPassed) {
    onPassed_ = std::move(onPassed);
    holding_ = false;
    held_ = 0;
    SetProgress(0);
    panel_->Show();
    holdStep_->Show();
    numberStep_->Hide();
    // Objects created after Place would otherwise sit above the gate.
    object().SetAsLastSibling();
}

void ParentalGate::Close() {
    holding_ = false;
    onPassed_ = nullptr;
    panel_->Hide();
}

void ParentalGate::OnPointerDown(const PointerEvent& e) {
    // The object under the pointer may be a child of the hold button, hence the walk up its
    // parents. The place is tested only here, at the press.
    holding_ =
        holdStep_->interactable && IsWithin(engine().ObjectAt(e.position), holdButton_.get());
}

void ParentalGate::OnPointerUp(const PointerEvent&) {
    holding_ = false;
}

void ParentalGate::Update() {
    // Close leaves the hold step as it was, so both the panel and the step have to be checked.
    // Once AskNumber hides the step, this return also keeps it from running again on the next
    // frame.
    if (!IsOpen() || !holdStep_->interactable) return;
    // Letting go before the end starts the count again.
    if (!holding_ || !input().pointerHeld()) {
        holding_ = false;
        held_ = 0;
    } else {
        held_ += deltaTime();
    }
    SetProgress(std::min(held_ / kHoldSeconds, 1.0));
    if (held_ >= kHoldSeconds) AskNumber();
}

// The bar fills from its left end.
void ParentalGate::SetProgress(double fraction) {
    progress_->localScale = {float(fraction), 1, 1};
    // The scale shrinks the bar around its centre, so it is moved left by half of the missing
    // width. At 0.25 the bar is 140 wide and sits at -210, which keeps its left end at -280, the
    // left end of the track.
    progress_->localPosition.x = -kProgressWidth * float(1 - fraction) / 2;
}

void ParentalGate::AskNumber() {
    holding_ = false;
    holdStep_->Hide();
    numberStep_->Show();
    answer_ = random().Range(21, 100);
    const std::array<int, 2> others = LookAlikes(answer_);
    // The upper bound has to be exclusive: `place` is an index from 0 to 2, and at 3 the loop
    // would read past the two look-alikes.
    const int place = random().Range(0, 3);
    for (int i = 0, other = 0; i < 3; ++i) {
        // `other` moves on only when a look-alike is used: with 47 at place 1 the buttons read 74,
        // 47, 57.
        choices_[i] = i == place ? answer_ : others[other++];
        choiceTexts_[i]->text = std::to_string(choices_[i]);
    }
    question_->text = "Tap the number " + NumberInWords(answer_);
}

void ParentalGate::Choose(int choice) {
    const bool right = choices_[choice] == answer_;
    // The callback is moved out first because Close clears onPassed_. Running it last lets it open
    // the gate again without Close wiping the new callback.
    const auto passed = std::move(onPassed_);
    Close();
    if (right && passed) passed();
}

}  // namespace wr
