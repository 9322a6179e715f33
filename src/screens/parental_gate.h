#pragma once
// A check that a grown-up is at the device, before anything leaves the child's part of the game
// (store pages, the parent portal): a number written in words, entered on a keypad of digits. A
// child who cannot read yet passes only by a lucky guess, one in 79 each try, and after three
// wrong tries the gate closes.
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

// "forty-seven" for 47; 0 to 99.
std::string NumberInWords(int n);

// The gate's pop-up, placed on any screen with ParentalGate::Place and opened with Open. Its
// objects: "ParentalGate" (the panel), "ParentalGateQuestion" (the number in words),
// "ParentalGateEntry" (the digits typed), "ParentalGateKey0" to "ParentalGateKey9",
// "ParentalGateDelete", "ParentalGateMessage" (said after a wrong answer) and
// "ParentalGateClose" (the red X). Back closes it as the red X does.
class ParentalGate final : public Behaviour {
  public:
    static constexpr int kTries = 3;

    // Lays the gate out, hidden, above everything placed on the screen so far.
    static ParentalGate& Place(Screen& screen);
    // True while a gate on `screen` is open: its Back is the gate's, not the screen's. (The gate
    // stands last on its screen, so it reads Back after the screen's controllers have.)
    static bool IsOpenOn(Screen& screen);

    // Shows the gate with a new number; `onPassed` runs once an adult has answered.
    void Open(std::function<void()> onPassed);
    void Close();
    bool IsOpen() const;
    int answer() const { return answer_; }  // for tests

    void Press(int digit);
    void Delete();

    void Awake() override;
    void Update() override;

  private:
    void Ask();
    void ShowEntry();

    Ref<CanvasGroup> panel_;
    Ref<Text> question_, entry_, message_;
    std::function<void()> onPassed_;
    std::string typed_;
    int answer_ = 0;
    int wrong_ = 0;
};

}  // namespace wr
