#include "aquarium/decor.h"

#include <cmath>

#include "aquarium/aquarium.h"
#include "aquarium/catalogue.h"
#include "aquarium/countdown.h"
#include "aquarium/tank_effects.h"
#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/tween.h"

namespace wr {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The decoration entry whose purchase name starts this name ("Spin Wheel Build Done").
const ShopEntry* EntryOf(std::string_view name) {
    for (const ShopEntry& e : ShopEntries())
        if (e.family == Family::Decoration && name.starts_with(e.creates[0])) return &e;
    return nullptr;
}

// Coins fly from the chest up to the coin count in the bar.
Task FlyToCoinCount(Object& coin, Vec3 to, double delay) {
    co_await Wait(delay);
    co_await MoveTo(coin, to, 0.7, Ease::In);
    coin.Destroy();
}

Task OpenForAMoment(Animator& animator) {
    animator.SetBool("isIdle", false);
    co_await Wait(1.5);
    animator.SetBool("isIdle", true);
}

}  // namespace

void Decor::Awake() {
    myCollider = &object().GetOrAdd<CircleCollider>();
    cg = &object().GetOrAdd<CanvasGroup>();
    if (Object* tank = screen().FindWithTag("AquariumCanvasGroup"))
        aquariumSR = &tank->GetOrAdd<ScrollView>();
    follow = &object().GetOrAdd<FollowPointer>();
    follow->keepWithin = KeptInTank;
    object().GetOrAdd<DecorRecord>();
    countDownText = object().GetInChildren<Text>();
}

RewardDecor& Decor::rewardDecor() const {
    return object().Get<DecorRecord>()->record;
}

void Decor::TransferReward(const std::string& n, int32_t c, int32_t m, DateTime cdt, DateTime upt,
                           int32_t x, int32_t y) {
    rewardDecor().TransferInfo(n, c, m, cdt, upt, x, y);
}

void Decor::Update() {
    RefreshCountDown();  // once a frame, in the frame itself: no timed step to start
}

void Decor::RefreshCountDown() {
    Object& copy = object();
    const TimeLeft left = TimeLeftOf(rewardDecor(), engine().clock().Now());
    if (!left.Up()) return ShowCountDown(copy, *countDownText, left.Text());
    // The copy's own name: every rename writes both, and the stored record's getter would log a
    // line for every decoration at every frame.
    const std::string name = rewardDecor().Reward::GetName();
    if (Contains(name, "Build")) {
        ShowCountDown(copy, *countDownText, "Done");
        // A decoration with no finished form shows what it is once it is done; the others show
        // an opened present that waits for the tap.
        if (const ShopEntry* e = EntryOf(name))
            copy.Get<Image>()->sprite = e->finished.empty() ? e->finishedPicture : "Present1Done";
        if (Contains(name, "Build Done")) return;
        for (std::string_view build : CompletedBuildNames())
            if (name == build) return rewardDecor().SetName(name + " Done");
        return;
    }
    if (name == "Daily Treasure Chest") return ShowCountDown(copy, *countDownText, "Open");
    HideCountDown(copy, *countDownText);
}

void Decor::OnPointerDown(const PointerEvent&) {
    dragged_ = false;
    follow->enabled = cg->interactable;
    decorImage = object().Get<Image>();
    const std::string name = rewardDecor().GetName();
    if (name == "Daily Treasure Chest") return PayOutChest();
    const ShopEntry* e = EntryOf(name);
    if (!e) return;
    if (e->finished.empty()) {
        if (TimeLeftOf(rewardDecor(), engine().clock().Now()).Up()) Play(e->finishedPicture);
        return;
    }
    if (name != std::string(e->creates[0]) + " Done") return;
    rewardDecor().SetName(std::string(e->finished));
    decorImage->sprite = e->finishedPicture;
    object().localScale = {1, 1, 1};
    Burst(object(), "Bubble", 12, 300, 200);
    engine().audio().Play("voice/tank-decoration-done");
    if (e->finished != "Daily Treasure Chest") return;
    const RewardDecor& r = rewardDecor();
    Aquarium::a->InstantiateDailyTreasure(r.GetName(), r.GetCost(), r.GetUpdateMinutes(),
                                          r.GetCreateDateTime(), r.GetUpdateStartTime(),
                                          rewardDecor().GetMyX(), rewardDecor().GetMyY());
    // The chest object takes the build site's place: two chests on one record would each pay.
    object().Destroy();
}

void Decor::PayOutChest() {
    const DateTime now = engine().clock().Now();
    if (!TimeLeftOf(rewardDecor(), now).Up()) return;
    // Paid first, then the next turn set, and both kept with one save: a payment that fails
    // uses up no turn.
    GameManager& gm = *GameManager::gm;
    gm.ChangeCoins(5);
    rewardDecor().SetUpdateStartTime(now.AddMinutes(60), rewardDecor().GetCreateDateTime());
    gm.Save();
    engine().audio().Play(clips::kCoin);
    engine().audio().Play("voice/tank-chest-coins");
    if (Animator* animator = object().Get<Animator>()) StartTask(OpenForAMoment(*animator));
    if (Object* count = screen().Find("CoinCount")) {
        for (int i = 0; i < 5; ++i) {
            Object& coin = screen().Create("FlyingCoin");
            coin.size = {80, 80};
            coin.Add<Image>("Coin");
            coin.SetPosition(object().position() + Vec3{float(i - 2) * 30, 60, 0});
            coin.StartTask(FlyToCoinCount(coin, count->position(), 0.12 * i));
        }
    }
}

void Decor::Play(std::string_view picture) {
    if (picture == "DailySpinWheel") {
        StartTask(RotateBy(object(), 720, 2, Ease::Out));
    } else if (picture == "BubbleVolcano" || picture == "DecorSubmarine") {
        Burst(object(), "Bubble", 16, 320, 260);
    } else if (picture == "EnergyMachine") {
        Burst(object(), "Sparkle", 14, 420);
    } else {  // the race and the pirate ship rock
        StartTask(Sequence(RotateBy(object(), 10, 0.25), RotateBy(object(), -20, 0.5),
                           RotateBy(object(), 10, 0.25)));
    }
}

void Decor::OnPointerDrag(const PointerEvent&) {
    dragged_ = true;
    if (aquariumSR) aquariumSR->horizontal = false;
}

void Decor::OnPointerUp(const PointerEvent&) {
    if (aquariumSR) aquariumSR->horizontal = true;
    if (!dragged_ && Contains(rewardDecor().Reward::GetName(), "Build") &&
        !TimeLeftOf(rewardDecor(), engine().clock().Now()).Up())
        engine().audio().Play(kNotReadyClip);
    rewardDecor().SetPlace(static_cast<int32_t>(object().localPosition.x),
                           static_cast<int32_t>(object().localPosition.y));
}

void DailyTreasureChest::Start() {
    _animator = &object().GetOrAdd<Animator>();
    _animator->SetBool("isIdle", true);
}

void FishFood::Start() {
    aquariumSR = object().GetInParent<ScrollView>();
}

void FishFood::Update() {
    if (isMoving) return;
    if (aquariumSR) aquariumSR->horizontal = true;
    // Food sinks gently to the sand while nobody holds it.
    Object& o = object();
    o.localPosition.y = std::max(kTankFloor + 40, o.localPosition.y - 25 * deltaTime());
}

void FishFood::OnPointerDrag(const PointerEvent&) {
    isMoving = true;
    if (aquariumSR) aquariumSR->horizontal = false;
}

void FishFood::OnPointerUp(const PointerEvent&) {
    isMoving = false;
    if (aquariumSR) aquariumSR->horizontal = true;
}

}  // namespace wr
