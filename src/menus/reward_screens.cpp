/*
 * Runs two short timed scenes that end by loading another screen. In both, Awake prepares what is
 * shown and Start launches the OpenChest task, which plays its sounds and waits. GetCoins changes
 * the player's coins through the GameManager, while OpenTreasureChest only drives an animation and
 * can also be left early. The Build functions fill in the references that Awake relies on.
 */
#include "menus/reward_screens.h"

#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/chest_drawing.h"
#include "menus/menu_clips.h"

namespace wr {

// ---- GetCoins ----

void GetCoins::ShowCoins() {
    // Needs a current player, since the result of GetPlayer is dereferenced. The count is read
    // afresh on each call, so the label follows the player's data; 4 coins read "x 4".
    coins = GameManager::gm->GetPlayer()->playerCoins;
    coinsString = "x " + std::to_string(coins);
    coinsText->text = coinsString;
}

void GetCoins::Awake() {
    ShowCoins();
}

void GetCoins::Start() {
    StartTask(OpenChest());
}

Task GetCoins::OpenChest() {
    // The coins change before the label is refreshed, or it would keep the count that Awake put
    // there. They also change before the wait, so they do not depend on its running out.
    GameManager::gm->SetCoins(1);
    ShowCoins();
    engine().audio().Play(clips::kCoin);
    engine().audio().Play(menu_clips::kGotACoin);
    co_await Wait(2.5);
    engine().LoadScreen("Aquarium");
}

void BuildGetCoins(Screen& screen) {
    using namespace widgets;
    Background(screen, "WaterBackground");
    Label(screen, {.name = "GetCoinsTitle",
                   .at = {0, 360},
                   .size = {1000, 180},
                   .text = "You got a coin!",
                   .fontSize = 120,
                   .color = kWhite,
                   .bold = true,
                   .banner = kTitleBanner});
    Object& coin = screen.Create("Coin");
    coin.localPosition = {-300, -20, 0};
    coin.size = {320, 320};
    coin.Add<Image>("Coin");
    Object& text = Label(screen, {.name = "coinsText",
                                  .at = {150, -20},
                                  .size = {480, 240},
                                  .fontSize = 160,
                                  .color = kSand,
                                  .bold = true,

                                  .banner = kTitleBanner});
    GetCoins& controller = screen.Create("GetCoins").Add<GetCoins>();
    // Awake writes through coinsText, so this link must be in place before it runs.
    controller.coinsText = text.Get<Text>();
}

// ---- OpenTreasureChest ----

void OpenTreasureChest::Awake() {
    _audio = &object().GetOrAdd<AudioSource>();
    _animator = chest->Get<Animator>();
    // The builder below gives the chest an Animator; for a chest without one, this logs the lack
    // and adds it, so that the SetBool calls have something to act on.
    if (!_animator) {
        engine().log().Line("Animator is null");
        _animator = &chest->Add<Animator>();
    }
    _animator->SetBool("isClosed", false);
}

void OpenTreasureChest::Start() {
    StartTask(OpenChest());
}

// Half a second passes before both flags are set and the sounds start. With kGoldSeconds at 3, the
// scene leaves by itself after about 3.5 seconds.
Task OpenTreasureChest::OpenChest() {
    co_await Wait(0.5);
    _animator->SetBool("isGold", true);
    _animator->SetBool("isClosed", true);
    _audio->Play(gold);
    _audio->Play(menu_clips::kTreasure);
    co_await Wait(kGoldSeconds);
    Leave();
}

// The timer, the tap and the Back key all end here, so `next` decides the destination for all
// three and is read only at that moment.
void OpenTreasureChest::Leave() {
    engine().LoadScreen(next);
}

void OpenTreasureChest::Update() {
    if (input().backPressed()) Leave();
}

void BuildOpenTreasureChest(Screen& screen) {
    using namespace widgets;
    Background(screen, "SandBackground");
    OpenTreasureChest& controller = screen.Create("OpenTreasureChest").Add<OpenTreasureChest>();
    Object& chest = screen.Create("chest");
    chest.localPosition = {0, -40, 0};
    chest.size = {640, 560};
    chest.Add<Image>("TreasureChestClosed");
    chest.Add<Animator>();
    AddChestDrawing(chest);
    // The controller was created before the chest, so it gets its reference here, ahead of Awake,
    // which looks for the Animator on it.
    controller.chest = &chest;
    controller.gold = clips::kGold;
    // Above the chest: a tap anywhere leaves.
    BigButton(screen, {.name = "Leave",
                       .size = {Camera::kDesignWidth, Camera::kDesignHeight},
                       .color = kClear,
                       .onClick = [controller = Ref(&controller)] { controller->Leave(); }});
}

}  // namespace wr
