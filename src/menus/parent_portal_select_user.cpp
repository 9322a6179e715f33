#include "menus/parent_portal_select_user.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"
#include "menus/parent_portal_gate.h"
#include "menus/player_screens.h"

namespace wr {

void ParentPortalSelectUser::Awake() {
    for (int n = 1; n <= 3; ++n) playerText[n - 1]->text = GameManager::gm->GetPlayerNameBySlot(n);
}

void ParentPortalSelectUser::CheckMemorySlot(int32_t slot) {
    const std::string name = GameManager::gm->GetPlayerNameBySlot(slot);
    if (name == "Empty" || name.empty())
        EditName(slot);
    else
        GoToUserParentPortal(slot);
}

void ParentPortalSelectUser::GoToUserParentPortal(int32_t slot) {
    GameManager::gm->SetPlayer(slot);
    ParentPortalGate::KeepOpen(engine());
    engine().LoadScreen(parentPortalWordLists);
}

void ParentPortalSelectUser::EditName(int32_t slot) {
    log().Line("EditName");
    GameManager::gm->SetPlayer(slot);
    ParentPortalGate::KeepOpen(engine());
    EnterName::Open(engine(), "ParentPortalWordLists");
}

void ParentPortalSelectUser::Home() {
    engine().LoadScreen("Home");
}

void ParentPortalSelectUser::Update() {
    if (input().backPressed()) Home();
}

void BuildParentPortalSelectUser(Screen& s) {
    using namespace menu_ui;
    Engine& engine = s.engine();
    Background(s, "MenuBackground");
    Object& main = s.Create("MainCanvas");
    CanvasGroup& mainCanvas = main.Add<CanvasGroup>();
    mainCanvas.interactable = false;  // until the gate lets a grown-up in
    ParentPortalSelectUser& chooser = main.Add<ParentPortalSelectUser>();

    BigButton(s, &main, "Home", {-790, 410}, {200, 180}, kSand, "IconHome", "",
              [&chooser] { chooser.Home(); });
    BoldLabel(s, &main, "ParentPortalTitle", {0, 420}, {1200, 130}, "Parent portal", 96);
    Label(s, &main, "ParentPortalHint", {0, 300}, {1500, 80},
          "Choose a player to see their word lists, or rename them.", 48);
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = std::to_string(n);
        const float y = 140.f - 230 * (n - 1);
        Object& open = BigButton(s, &main, "CheckMemorySlot" + slot, {-170, y}, {900, 200}, kCard,
                                 "", "", [&chooser, n] { chooser.CheckMemorySlot(n); });
        Object& number = Label(s, &open, "Slot" + slot, {-350, 0}, {160, 160}, slot, 90, kWhite);
        number.Add<Image>("", kSea);
        Object& label = BoldLabel(s, &open, "player" + slot + "Text", {90, 0}, {680, 180}, "", 80);
        chooser.playerText[n - 1] = label.Get<Text>();
        BigButton(s, &main, "EditName" + slot, {520, y}, {380, 200}, kSand, "IconSpell", "Rename",
                  [&chooser, n] { chooser.EditName(n); });
    }
    ParentPortalGate::Place(
        s, [&mainCanvas] { mainCanvas.interactable = true; },
        [&engine] { engine.LoadScreen("Home"); });
}

}  // namespace wr
