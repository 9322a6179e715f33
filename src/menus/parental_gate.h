#pragma once
// A check that a grown-up is at the device, before anything leaves the child's part of the game
// (store pages, the parent portal). A young child cannot hold a button still for three seconds
// and then read a number written in words; an adult does both at once.
#include <array>
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

// "forty-seven" for 47; 0 to 99.
std::string NumberInWords(int n);

// The gate's pop-up, placed on any screen with ParentalGate::Place and opened with Open. Its
// objects: "ParentalGate" (the panel), "ParentalGateHold" (the button to hold),
// "ParentalGateQuestion" (the number in words), "ParentalGateChoice1" to "ParentalGateChoice3"
// (the numbers in digits), "ParentalGateClose" (the red X).
class ParentalGate final : public Behaviour {
  public:
    static constexpr double kHoldSeconds = 3;

    // Lays the gate out, hidden, above everything placed on the screen so far.
    static ParentalGate& Place(Screen& screen);

    // Shows the gate from its first step; `onPassed` runs once an adult has answered.
    void Open(std::function<void()> onPassed);
    void Close();
    bool IsOpen() const;
    // The number asked for and the three offered, for tests.
    int answer() const { return answer_; }
    const std::array<int, 3>& choices() const { return choices_; }

    void Awake() override;
    void Update() override;
    // Presses anywhere on the gate come here: the hold step counts those on the hold button.
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    void SetProgress(double fraction);
    void AskNumber();
    void Choose(int choice);

    Ref<CanvasGroup> panel_, holdStep_, numberStep_;
    Ref<Object> holdButton_, progress_;
    Ref<Text> question_;
    std::array<Ref<Text>, 3> choiceTexts_;
    std::function<void()> onPassed_;
    bool holding_ = false;
    double held_ = 0;
    int answer_ = 0;
    std::array<int, 3> choices_{};
};

}  // namespace wr
