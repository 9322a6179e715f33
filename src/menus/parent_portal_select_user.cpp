/*
 * Lets a grown-up pick one of three player slots and go on to its word lists. The layout keeps the
 * main canvas closed to input until the gate's callback opens it; a slot's large button then calls
 * CheckMemorySlot, which sends a named slot straight on and a free one to name entry. Both ways
 * make the slot current, keep the gate open and record this screen as the previous scene before
 * they leave, which is how the word lists know to lead back here.
 */
#include "menus/parent_portal_select_user.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/parent_portal_gate.h"
#include "menus/player_screens.h"

namespace wr {

void ParentPortalSelectUser::Awake() {
    // Slots count from 1 in GameManager, the texts from 0.
    for (int n = 1; n <= 3; ++n) playerText[n - 1]->text = GameManager::gm->GetPlayerNameBySlot(n);
}

void ParentPortalSelectUser::CheckMemorySlot(int32_t slot) {
    const std::string name = GameManager::gm->GetPlayerNameBySlot(slot);
    // Either name marks a free slot, which is named before its lists are opened.
    if (name == "Empty" || name.empty())
        EditName(slot);
    else
        GoToUserParentPortal(slot);
}

void ParentPortalSelectUser::GoToUserParentPortal(int32_t slot) {
    // Set before the load, because the word lists are laid out for whichever player is current.
    GameManager::gm->SetPlayer(slot);
    ParentPortalGate::KeepOpen(engine());
    GameManager::gm->SetPreviousScene("ParentPortalSelectUser");
    engine().LoadScreen(parentPortalWordLists);
}

// Serves free slots, by way of CheckMemorySlot, and the Rename buttons, so the slot may already
// have a name.
void ParentPortalSelectUser::EditName(int32_t slot) {
    log().Line("EditName");
    GameManager::gm->SetPlayer(slot);
    ParentPortalGate::KeepOpen(engine());
    GameManager::gm->SetPreviousScene("ParentPortalSelectUser");
    EnterName::Open(engine(), "ParentPortalWordLists");
}

void ParentPortalSelectUser::Home() {
    engine().LoadScreen("Home");
}

void ParentPortalSelectUser::Update() {
    // While the gate stands on this screen the Back key is not acted on here.
    if (input().backPressed() && !ParentalGate::IsOpenOn(screen())) Home();
}

void BuildParentPortalSelectUser(Screen& s) {
    using namespace widgets;
    Engine& engine = s.engine();
    Background(s, "MenuBackground");
    Object& main = s.Create("MainCanvas");
    CanvasGroup& mainCanvas = main.Add<CanvasGroup>();
    mainCanvas.interactable = false;  // until the gate lets a grown-up in
    ParentPortalSelectUser& chooser = main.Add<ParentPortalSelectUser>();

    CornerButton(s,
                 {.name = "Home",
                  .parent = &main,
                  .color = kSand,
                  .picture = std::string(kMainMenuPicture),
                  .onClick = [chooser = Ref(&chooser)] { chooser->Home(); }},
                 Corner::TopLeft);
    Label(s, {.name = "ParentPortalTitle",
              .parent = &main,
              .at = {0, 420},
              .size = {1200, 130},
              .text = "Parent portal",
              .fontSize = 96,
              .bold = true});
    Label(s, {.name = "ParentPortalHint",
              .parent = &main,
              .at = {0, 300},
              .size = {1500, 80},
              .text = "Choose a player to see their word lists, or rename them.",
              .fontSize = 48});
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = std::to_string(n);
        // Rows lie 230 apart: y is 140, -90 and -320 for slots 1 to 3, leaving 30 between buttons
        // 200 high.
        const float y = 140.f - 230 * (n - 1);
        Object& open = BigButton(
            s, {.name = "CheckMemorySlot" + slot,
                .parent = &main,
                .at = {-170, y},
                .size = {900, 200},
                .onClick = [chooser = Ref(&chooser), n] { chooser->CheckMemorySlot(n); }});
        Label(s, {.name = "Slot" + slot,
                  .parent = &open,
                  .at = {-350, 0},
                  .size = {160, 160},
                  .text = slot,
                  .fontSize = 90,
                  .color = kWhite,
                  .banner = kSea});
        Object& label = Label(s, {.name = "player" + slot + "Text",
                                  .parent = &open,
                                  .at = {90, 0},
                                  .size = {680, 180},
                                  .fontSize = 80,
                                  .bold = true});
        // Awake writes the player's name through this Ref, so the layout has to be done before
        // Awake runs.
        chooser.playerText[n - 1] = label.Get<Text>();
        BigButton(s, {.name = "EditName" + slot,
                      .parent = &main,
                      .at = {520, y},
                      .size = {380, 200},
                      .color = kSand,
                      .picture = "IconSpell",
                      .word = "Rename",
                      .onClick = [chooser = Ref(&chooser), n] { chooser->EditName(n); }});
    }
    // Passing the gate opens the canvas to input; the other function leaves for the main menu.
    ParentPortalGate::Place(
        s, [mainCanvas = Ref(&mainCanvas)] { mainCanvas->interactable = true; },
        [&engine] { engine.LoadScreen("Home"); });
}

}  // namespace wr
