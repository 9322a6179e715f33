/*
 * Builds the information and exit panels and decides what Back and the exit buttons do. Place()
 * adds the PopUpCanvas before the panels, since their buttons call back into it. Awake() then
 * finds the panels by name, so it has to run after they are laid out; it hides both and notes the
 * screen's name. Update() and ExitYes() choose where to go by that name. Placing the exit panel,
 * asking its question and leaving are free functions, usable on a screen that has no PopUpCanvas.
 */
#include "screens/pop_up_canvas.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/parental_gate.h"
#include "screens/screen_clips.h"

namespace wr {
namespace {

// Screens on which Back asks before leaving; elsewhere it goes straight back.
constexpr std::array<std::string_view, 16> kAskBeforeLeaving{
    "FlashCards", "FlashCardQuiz", "MatchingShells", "Home",     "SelectFirstGame", "Mermaid1",
    "Mermaid2",   "Mermaid3",      "Mermaid4",       "Mermaid5", "Mermaid6",        "Mermaid7",
    "Mermaid8",   "Mermaid9",      "Mermaid10",      "Mermaid11"};

}  // namespace

PopUpCanvas& PopUpCanvas::Place(Screen& screen, std::string_view information) {
    using namespace widgets;
    Object& canvas = screen.Create("PopUpCanvas");
    PopUpCanvas& popUp = canvas.Add<PopUpCanvas>();

    Object& infoCard =
        Panel(screen, {.name = "Information", .parent = &canvas, .cardSize = {1300, 760}}).card;
    Label(screen, {.name = "InformationText",
                   .parent = &infoCard,
                   .at = {0, -40},
                   .size = {1000, 520},
                   .text = std::string(information)});
    BigButton(screen, {.name = "InformationRedX",
                       .parent = &infoCard,
                       .at = {560, 290},
                       .size = {160, 160},
                       .color = kCoral,
                       .picture = "IconClose",
                       .onClick = [popUp = Ref(&popUp)] { popUp->InformationRedX(); }});

    PlaceExitPanel(screen, {.parent = &canvas,
                            .yes = [popUp = Ref(&popUp)] { popUp->ExitYes(); },
                            .no = [popUp = Ref(&popUp)] { popUp->ExitRedX(); }});
    return popUp;
}

void PopUpCanvas::Awake() {
    // Looks at direct children only, and by the exact names given when the panels were placed. A
    // renamed panel would stay unset, and the methods that show or hide it would then do nothing.
    for (auto& child : object().children()) {
        if (child->name() == "Information") Information = child->Get<CanvasGroup>();
        if (child->name() == "ExitGame") ExitGame = child->Get<CanvasGroup>();
    }
    InformationRedX();
    ExitRedX();
    // A text assigned beforehand is kept; otherwise SetText() will write to the one found here.
    if (!_message) _message = object().GetInChildren<Text>();
    scene = screen().name();
}

void PopUpCanvas::Update() {
    // While a gate is open the key press belongs to it; without this test one press would close
    // the gate and also act on the screen beneath.
    if (!input().backPressed() || ParentalGate::IsOpenOn(screen())) return;
    // An open information panel takes the press for itself, so Back closes it first and a further
    // press is needed to leave.
    if (Information && Information->interactable) {
        InformationRedX();
        return;
    }
    if (std::find(kAskBeforeLeaving.begin(), kAskBeforeLeaving.end(), scene) !=
        kAskBeforeLeaving.end()) {
        ExitGameCanvas();
        return;
    }
    // Of the screens that do not ask, Achievements goes back to the player's home and the others
    // to the main menu.
    engine().LoadScreen(scene == "Achievements" ? "PlayerHome" : "Home");
}

void PopUpCanvas::InformationCanvas() {
    if (Information) Information->Show();
}

void PopUpCanvas::InformationRedX() {
    if (Information) Information->Hide();
}

void PopUpCanvas::ExitGameCanvas() {
    if (ExitGame) AskToStop(*ExitGame.get());
}

void PopUpCanvas::ExitRedX() {
    if (ExitGame) ExitGame->Hide();
}

void PopUpCanvas::ExitYes() {
    LeaveFromExitPanel(engine(), scene);
}

void LeaveFromExitPanel(Engine& engine, const std::string& scene) {
    if (scene == "Home") {
        // Saved before quitting, because Quit() in the browser pauses the main loop, and on other
        // systems it queues the event that ends the game.
        GameManager::gm->Save();
        engine.platform().system.Quit();
    } else {
        engine.LoadScreen("PlayerHome");
    }
}

// Takes def by value so that the question and both callbacks can be moved into the widgets. By
// default the buttons stand at -240 and 240, which is 480 apart, so their width of 400 leaves a
// gap of 80. A buttonX below half the width would make them overlap.
CanvasGroup& PlaceExitPanel(Screen& screen, ExitPanelDef def) {
    using namespace widgets;
    auto [exit, card] =
        Panel(screen, {.name = "ExitGame", .parent = def.parent, .cardSize = def.cardSize});
    Label(screen, {.name = "ExitGameText",
                   .parent = &card,
                   .at = {0, def.questionY},
                   .size = {1000, def.questionHeight},
                   .text = std::move(def.question),
                   .fontSize = def.fontSize,
                   .bold = def.bold});
    BigButton(screen, {.name = "ExitYes",
                       .parent = &card,
                       .at = {-def.buttonX, def.buttonY},
                       .size = def.buttonSize,
                       .color = kKelp,
                       .picture = "IconCheck",
                       .word = "Yes",
                       .onClick = std::move(def.yes)});
    BigButton(screen, {.name = "ExitRedX",
                       .parent = &card,
                       .at = {def.buttonX, def.buttonY},
                       .size = def.buttonSize,
                       .color = kCoral,
                       .picture = "IconClose",
                       .word = "No",
                       .onClick = std::move(def.no)});
    CanvasGroup& group = *exit.Get<CanvasGroup>();
    // Hidden here as well as in PopUpCanvas::Awake(), so that a screen placing just this panel
    // also starts with it closed.
    group.Hide();
    return group;
}

// Reaches the audio through the panel's own object, so the panel is all a caller has to hold.
void AskToStop(CanvasGroup& exitPanel) {
    exitPanel.Show();
    exitPanel.object().engine().audio().Play(screen_clips::kStopQuestion);
}

void PopUpCanvas::ErrorMessageCanvas() {
    ExitGameCanvas();
}

void PopUpCanvas::ErrorMessageRedX() {
    InformationRedX();
}

// Does nothing when Awake() found no text to write to.
void PopUpCanvas::SetText(const std::string& message) {
    if (_message) _message->text = message;
}

}  // namespace wr
