/*
 * Adds an information panel and an exit question to a screen and decides what the Back key does
 * there. Place builds both panels; Awake finds them again by name, hides them and remembers the
 * screen's name. That name then steers Update, which closes the information, asks or leaves, and
 * LeaveFromExitPanel, which quits from "Home" and returns to "PlayerHome" from elsewhere.
 */
#include "menus/pop_up_canvas.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"

namespace wr {
namespace {

// Screens on which Back asks before leaving; elsewhere it goes straight back.
constexpr std::array<std::string_view, 16> kAskBeforeLeaving{
    "FlashCards", "FlashCardQuiz", "MatchingShells", "Home",     "SelectFirstGame", "Mermaid1",
    "Mermaid2",   "Mermaid3",      "Mermaid4",       "Mermaid5", "Mermaid6",        "Mermaid7",
    "Mermaid8",   "Mermaid9",      "Mermaid10",      "Mermaid11"};

}  // namespace

PopUpCanvas& PopUpCanvas::Place(Screen& screen, std::string_view information) {
    using namespace menu_ui;
    Object& canvas = screen.Create("PopUpCanvas");
    PopUpCanvas& popUp = canvas.Add<PopUpCanvas>();

    Object& info = Panel(screen, &canvas, "Information", {1300, 760});
    // The card is taken as the panel's last child, so this has to come before anything else is
    // added to the panel.
    Object* infoCard = &*info.children().back();
    Label(screen, infoCard, "InformationText", {0, -40}, {1000, 520}, information, 56);
    BigButton(screen, infoCard, "InformationRedX", {560, 290}, {160, 160}, kCoral, "IconClose", "",
              [&popUp] { popUp.InformationRedX(); });

    Object& exit = Panel(screen, &canvas, "ExitGame", {1200, 700});
    Object* exitCard = &*exit.children().back();
    BoldLabel(screen, exitCard, "ExitGameText", {0, 150}, {1000, 200}, "Do you want to stop?", 90);
    BigButton(screen, exitCard, "ExitYes", {-240, -130}, {400, 220}, kKelp, "IconCheck", "Yes",
              [&popUp] { popUp.ExitYes(); });
    BigButton(screen, exitCard, "ExitRedX", {240, -130}, {400, 220}, kCoral, "IconClose", "No",
              [&popUp] { popUp.ExitRedX(); });
    return popUp;
}

void PopUpCanvas::Awake() {
    for (auto& child : object().children()) {
        // These names must match the ones used in Place. A panel that is not found stays null, and
        // the methods that show or hide it then do nothing.
        if (child->name() == "Information") Information = child->Get<CanvasGroup>();
        if (child->name() == "ExitGame") ExitGame = child->Get<CanvasGroup>();
    }
    InformationRedX();
    ExitRedX();
    // A message label that has already been set is kept.
    if (!_message) _message = object().GetInChildren<Text>();
    scene = screen().name();
}

void PopUpCanvas::Update() {
    if (!input().backPressed()) return;
    // Open information takes the key press for itself, so one press never both closes it and
    // leaves the screen.
    if (Information && Information->interactable) {
        InformationRedX();
        return;
    }
    if (std::find(kAskBeforeLeaving.begin(), kAskBeforeLeaving.end(), scene) !=
        kAskBeforeLeaving.end()) {
        ExitGameCanvas();
        return;
    }
    // Reached only by screens outside the list: "Achievements" returns to the player's home, and
    // another, such as "SelectAUser", to the main menu.
    engine().LoadScreen(scene == "Achievements" ? "PlayerHome" : "Home");
}

void PopUpCanvas::InformationCanvas() {
    if (Information) Information->Show();
}

void PopUpCanvas::InformationRedX() {
    if (Information) Information->Hide();
}

void PopUpCanvas::ExitGameCanvas() {
    if (ExitGame) ExitGame->Show();
}

void PopUpCanvas::ExitRedX() {
    if (ExitGame) ExitGame->Hide();
}

void PopUpCanvas::ExitYes() {
    LeaveFromExitPanel(engine(), scene);
}

void LeaveFromExitPanel(Engine& engine, const std::string& scene) {
    // There is no screen to go back to from the main menu, so "Yes" there saves and ends the
    // program. On "Mermaid3" it loads "PlayerHome" instead.
    if (scene == "Home") {
        GameManager::gm->Save();
        engine.platform().system.Quit();
    } else {
        engine.LoadScreen("PlayerHome");
    }
}

void PopUpCanvas::ErrorMessageCanvas() {
    ExitGameCanvas();
}

void PopUpCanvas::ErrorMessageRedX() {
    InformationRedX();
}

void PopUpCanvas::SetText(const std::string& message) {
    // Changes the words only; InformationCanvas is what shows the panel.
    if (_message) _message->text = message;
}

}  // namespace wr
