/*
 * Asks for a number spelled out in words and runs a callback once its digits are typed. Place()
 * builds the panel and stores the text widgets the other methods write to, so it has to come
 * before Open(). Open() stores the callback, resets the count of wrong answers and asks for a
 * first number. Each key then goes through Press(), which waits for a second digit and then
 * passes, asks again or closes. Passing, failing, Back and the red X all end in Close(), which
 * drops the callback, so a dismissed gate cannot run it later.
 */
#include "screens/parental_gate.h"

#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/screen_clips.h"

namespace wr {

// Needs n from 0 to 99, as it indexes the tables directly. For 47 it joins kTens[4] and kSmall[7]
// with a hyphen, while 60 has no units and stays "sixty". The first two tens are blank because
// numbers below 20 have already returned.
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
    auto [panel, card] = Panel(screen, {.name = "ParentalGate", .cardSize = {1400, 900}});
    ParentalGate& gate = panel.Add<ParentalGate>();

    Label(screen, {.name = "ParentalGateTitle",
                   .parent = &card,
                   .at = {-60, 350},
                   .size = {1100, 120},
                   .text = "For grown-ups",
                   .fontSize = 80,
                   .bold = true});
    BigButton(screen, {.name = "ParentalGateClose",
                       .parent = &card,
                       .at = {595, 345},
                       .color = kCoral,
                       .picture = "IconClose",
                       .onClick = [gate = Ref(&gate)] { gate->Close(); }});
    gate.question_ = Label(screen, {.name = "ParentalGateQuestion",
                                    .parent = &card,
                                    .at = {0, 220},
                                    .size = {1300, 100},
                                    .fontSize = 60})
                         .Get<Text>();
    gate.entry_ = Label(screen, {.name = "ParentalGateEntry",
                                 .parent = &card,
                                 .at = {-90, 80},
                                 .size = {360, 150},
                                 .fontSize = 110,
                                 .bold = true,
                                 .banner = kWhite})
                      .Get<Text>();
    BigButton(screen, {.name = "ParentalGateDelete",
                       .parent = &card,
                       .at = {220, 80},
                       .size = {220, 150},
                       .color = kSand,
                       .word = "Delete",
                       .onClick = [gate = Ref(&gate)] { gate->Delete(); }});
    gate.message_ = Label(screen, {.name = "ParentalGateMessage",
                                   .parent = &card,
                                   .at = {0, -35},
                                   .size = {1300, 60},
                                   .fontSize = 44,
                                   .color = Color{170, 60, 40, 255}})
                        .Get<Text>();
    const Grid keys{.center = {0, -230}, .columns = 5, .rows = 2, .gap = {20, 20}};
    for (int i = 0; i < 10; ++i) {
        const int digit = (i + 1) % 10;  // 1 to 9, then 0
        BigButton(screen, {.name = "ParentalGateKey" + std::to_string(digit),
                           .parent = &card,
                           .at = keys.At(i),
                           .size = keys.cell,
                           .color = kSea,
                           .word = std::to_string(digit),
                           .fontSize = 90,
                           .onClick = [gate = Ref(&gate), digit] { gate->Press(digit); }});
    }
    return gate;
}

// A screen on which no gate was placed answers false, so callers need not know whether it has one.
bool ParentalGate::IsOpenOn(Screen& screen) {
    Object* panel = screen.Find("ParentalGate");
    const ParentalGate* gate = panel ? panel->Get<ParentalGate>() : nullptr;
    return gate && gate->IsOpen();
}

void ParentalGate::Awake() {
    panel_ = object().Get<CanvasGroup>();
    panel_->Hide();
}

// Before Awake() there is no panel, which counts as closed. Afterwards the panel's own flag is the
// one record of open or closed.
bool ParentalGate::IsOpen() const {
    return panel_ && panel_->interactable;
}

void ParentalGate::Open(std::function<void()> onPassed) {
    onPassed_ = std::move(onPassed);
    wrong_ = 0;
    // Clears what an earlier opening may have left behind. Ask() also runs before Show(), so the
    // panel appears with its new number.
    message_->text.clear();
    Ask();
    panel_->Show();
    object().SetAsLastSibling();
    engine().audio().Play(screen_clips::kForGrownUps);
}

void ParentalGate::Close() {
    onPassed_ = nullptr;
    panel_->Hide();
}

void ParentalGate::Update() {
    if (IsOpen() && input().backPressed()) Close();
}

void ParentalGate::Ask() {
    // The upper bound is excluded, so the answer is 21 to 99: always two digits, which Press()
    // relies on to know when an entry is complete.
    answer_ = random().Range(21, 100);
    question_->text = "Please enter the number " + NumberInWords(answer_);
    typed_.clear();
    ShowEntry();
}

// Takes a digit from 0 to 9. With 47 as the answer, 4 shows "4_" and returns, then 7 completes
// "47" and is compared.
void ParentalGate::Press(int digit) {
    typed_ += char('0' + digit);
    ShowEntry();
    if (typed_.size() < 2) return;
    if (std::stoi(typed_) == answer_) {
        // Taken out first, because Close() empties onPassed_. It runs last, so a callback that
        // opens this gate again is not undone by the closing.
        const auto passed = std::move(onPassed_);
        Close();
        if (passed) passed();
        return;
    }
    // A new number each time: trying numbers one after another does not get nearer.
    if (++wrong_ >= kTries) {
        Close();
        return;
    }
    message_->text = "That is not the number. Please try this one.";
    Ask();
}

void ParentalGate::Delete() {
    if (!typed_.empty()) typed_.pop_back();
    ShowEntry();
}

// Pads the entry to two places: "__", "4_", "47". typed_ must not be longer than two, since the
// unsigned subtraction would wrap round to a huge count.
void ParentalGate::ShowEntry() {
    entry_->text = typed_ + std::string(2 - typed_.size(), '_');
}

}  // namespace wr
