#pragma once
// The two pop-up panels that the main menu and the activity screens carry, an information panel
// and an exit panel, and what the Back key does on those screens.
#include <functional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class Engine;

class PopUpCanvas final : public Behaviour {
  public:
    Ref<CanvasGroup> Information;
    Ref<CanvasGroup> ExitGame;
    Ref<Text> _message;
    std::string scene;

    // Lays out the panels on `screen` (hidden): "Information" with `information` and its red X
    // "InformationRedX", and "ExitGame" with "ExitYes" and "ExitRedX".
    static PopUpCanvas& Place(Screen& screen, std::string_view information);

    void InformationCanvas();
    void InformationRedX();
    void ExitGameCanvas();
    void ExitRedX();
    void ExitYes();
    void ErrorMessageCanvas();
    void ErrorMessageRedX();
    void SetText(const std::string& message);

    void Awake() override;
    void Update() override;
};

// The exit panel's Yes: on the main menu, save and quit; on any other screen, the player's home.
void LeaveFromExitPanel(Engine& engine, const std::string& scene);

// The game's Yes/No question panel "ExitGame", hidden, with its Yes button "ExitYes" and its
// red X "ExitRedX". The defaults lay out "Do you want to stop?", with which every way of
// stopping asks. Lengths are design units on the card, from its centre.
struct ExitPanelDef {
    Object* parent = nullptr;  // the screen's root when null
    std::string question = "Do you want to stop?";
    float fontSize = 90;
    bool bold = true;
    Vec2 cardSize{1200, 700};
    float questionY = 150, questionHeight = 200;  // the question's band, 1000 wide
    Vec2 buttonSize{400, 220};
    float buttonX = 240, buttonY = -130;  // Yes at -buttonX, the red X at +buttonX
    std::function<void()> yes{}, no{};
};
// Its CanvasGroup is returned.
CanvasGroup& PlaceExitPanel(Screen& screen, ExitPanelDef def);
// Shows the panel and says its question.
void AskToStop(CanvasGroup& exitPanel);

}  // namespace wr
