#pragma once
// The two pop-up panels that the main menu and the activity screens carry, an information panel
// and an exit panel, and what the Back key does on those screens.
#include <functional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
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

// The one "Do you want to stop?" panel of the game, hidden, with its Yes button "ExitYes" and
// its red X "ExitRedX": every way of stopping asks with it. Its CanvasGroup is returned.
CanvasGroup& PlaceExitPanel(Screen& screen, Object* parent, std::function<void()> yes,
                            std::function<void()> no);
// Shows the panel and says its question.
void AskToStop(CanvasGroup& exitPanel);

}  // namespace wr
