/*
 * Runs one fish of the tank: swimming, countdown label, feeding, hatching and dragging. Each
 * Update starts a swim step unless the fish is held, then refreshes the countdown, which also
 * turns an egg whose time is up into a ready one. The record's name is the state the handlers
 * test: a press hatches only a ready egg, and food works only on a hungry name. Awake has to run
 * first, since the other methods use the label and pointer follower it fetches.
 */
#include "aquarium/fish_swim_aquarium.h"

#include <cmath>

#include "aquarium/aquarium.h"
#include "aquarium/catalogue.h"
#include "aquarium/countdown.h"
#include "aquarium/tank_effects.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/swim_wave.h"
#include "screens/timer.h"

namespace wr {

void FishSwimAquarium::Awake() {
    myRewards = GameManager::gm->GetPlayer()->GetRewards();
    scene = screen().name();
    myCollider = &object().GetOrAdd<CircleCollider>();
    cg = &object().GetOrAdd<CanvasGroup>();
    if (Object* tank = screen().FindWithTag("AquariumCanvasGroup"))
        aquariumSR = &tank->GetOrAdd<ScrollView>();
    follow = &object().GetOrAdd<FollowPointer>();
    follow->keepWithin = KeptInTank;
    object().GetOrAdd<FishRecord>();
    countDownText = object().GetInChildren<Text>();
    // At 0.05 the fish hardly leaves its place: with a moveSpeed of 50 it drifts 50 * 0.05 = 2.5
    // units a second.
    horizontalAllowed = isMoveLeftAndRight ? 1 : 0.05f;
    isMoving = false;
    count = 0;
    if (scene != "Aquarium") return;
    x = random().Range(minX, maxX);
    y = float(random().Range(minY, maxY));
    object().localPosition = {float(x), y, 10};
    rand = random().Range(0.3f, 0.7f) * float(upDownRange);
    countStraight = 0;
    randStraight = float(random().Range(goStraight, goStraight + 50));
    SetDirection();
}

// The class check comes first because the cast below checks nothing itself. A record of another
// class leaves this fish's own record as it was.
void FishSwimAquarium::TransferReward(const Reward& r) {
    if (!FishClassNamed(r.ClassName())) return;  // a swimming decoration or a decoration
    const auto& fish = static_cast<const RewardFish&>(r);
    rewardFish().TransferInfo(fish.GetName(), fish.GetCost(), fish.GetUpdateMinutes(),
                              fish.GetUpdateStartTime(), fish.GetCreateDateTime());
}

RewardFish& FishSwimAquarium::rewardFish() const {
    return object().Get<FishRecord>()->record;
}

bool FishSwimAquarium::IsEgg() const {
    const std::string name = rewardFish().GetName();
    const Species* s = SpeciesOfAnyName(name);
    return s && (name == s->egg || name == s->eggDone);
}

// The upper end of a whole-number draw is left out, so this draws -1, 0 or 1, and again on 0.
int32_t FishSwimAquarium::DrawDirection() {
    int32_t d = 0;
    while (d == 0) d = random().Range(-1, 2);
    return d;
}

void FishSwimAquarium::SetDirection() {
    SetDirection(DrawDirection());
}

// A `d` of 0 asks for a random direction. The present turn is read first, so a fish that already
// faces the right way is not turned a second time.
void FishSwimAquarium::SetDirection(int32_t d) {
    direction = d == 0 ? DrawDirection() : d;
    const float turn = std::fabs(object().RotationY());
    if (direction == -1 && turn < 0.9f) {
        object().Rotate180AboutY();
    } else if (direction == 1 && turn > 0.1f) {
        object().Rotate180AboutY();
        FlipText();
    }
}

// Half a turn on each part but the picture cancels the fish's own turn. A second call undoes the
// first.
void FishSwimAquarium::FlipText() {
    object().ForEach([](Object& part) {
        if (part.tag() != "SmallFish") part.Rotate180AboutY();
    });
}

void FishSwimAquarium::Update() {
    if (!isMoving) StartTask(Swim());
    RefreshCountDown();  // once a frame, in the frame itself: no timed step to start
    // Life: a held fish wriggles in the finger; a ready egg gives a little shake now and then.
    float angle = 0;
    if (isMoving) {
        angle = 7 * std::sin(float(time()) * 14);
    } else if (const Species* s = SpeciesOfAnyName(rewardFish().GetName());
               s && rewardFish().GetName() == s->eggDone) {
        // The shake fills the first 0.6 of every 2 seconds. The sine's argument runs to 0.6 * 42 =
        // 25.2, about four full swings (8 pi is 25.1), so the egg ends nearly upright and does not
        // jump.
        const float t = float(std::fmod(time(), 2.0));
        if (t < 0.6f) angle = 9 * std::sin(t * 42);
    }
    object().localAngle = angle;
}

Task FishSwimAquarium::Swim() {
    co_await Wait(0);
    SwimStep();
}

// A range of 0 stops the sideways movement too. Sideways speed is scaled by the frame time, while
// the bob adds one wave step per call, whatever the frame time.
void FishSwimAquarium::SwimStep() {
    if (upDownRange == 0) return;
    Object& o = object();
    o.localPosition.x -= deltaTime() * float(moveSpeed) * float(direction) * horizontalAllowed;
    o.localPosition.y +=
        SwimWaveStep(upDownRange, goStraight, rand, randStraight, countStraight, count, random());
}

// Time left comes before any name, so names matter only once the wait is over. Renaming the egg
// here is what lets OnPointerDown hatch it; on later frames the name is already `eggDone` and is
// not set again. A hungry fish keeps its parts on show with an empty label.
void FishSwimAquarium::RefreshCountDown() {
    Object& copy = object();
    const TimeLeft left = TimeLeftOf(rewardFish(), engine().clock().Now());
    if (!left.Up()) return ShowCountDown(copy, *countDownText, left.Text());
    const std::string name = rewardFish().GetName();
    for (const Species& s : AllSpecies()) {
        if (name == s.egg || name == s.eggDone) {
            if (name == s.egg) rewardFish().SetName(std::string(s.eggDone));
            // A cracked shell tells a child who cannot read "Done" that a tap will hatch it.
            copy.Get<Image>()->sprite = std::string(s.eggPicture) + "Cracked";
            ShowCountDown(copy, *countDownText, "Done");
            // Nothing to wait for: the hourglass goes.
            for (auto& part : copy.children())
                if (part->name() == "ThoughtBubble") part->localScale = {0, 0, 0};
            return;
        }
        if (name == s.hungry) return ShowCountDown(copy, *countDownText, "");
    }
    if (name.find("Hungry") != std::string::npos) return;
    HideCountDown(copy, *countDownText);
}

// All 30 steps run within the one call: a `dy` of -1 lowers the fish by 30 * 0.7 = 21 times
// kStepSeconds. Sideways it goes on the way it is already swimming.
void FishSwimAquarium::PushOff(float dy, bool sideways) {
    const float step = Physics::kStepSeconds;
    for (int i = 0; i < 30; ++i) {
        object().localPosition.y += dy * step * 0.7f;
        if (sideways) object().localPosition.x -= step * float(direction) * horizontalAllowed;
    }
}

void FishSwimAquarium::OnTriggerEnter(Object& other) {
    if (other.tag() == "TopOfTank") {
        PushOff(-1, true);
    } else if (other.tag() == "BottomOfTank") {
        PushOff(1, true);
    } else if (other.tag() == "SideOfTank") {
        // The sign and the picture change together, or the fish would swim backwards.
        direction = -direction;
        object().Rotate180AboutY();
        FlipText();
    }
}

void FishSwimAquarium::OnTriggerStay(Object& other) {
    if (other.tag() == "TopOfTank") PushOff(-1, false);
    if (other.tag() == "BottomOfTank") PushOff(1, false);
}

void FishSwimAquarium::OnCollisionEnter(Object& other) {
    if (other.tag() != "FishFood") return;
    const std::string name = rewardFish().GetName();
    log().Line(name);
    if (name.find("Hungry") == std::string::npos) return;
    other.Destroy();
    for (const Species& s : AllSpecies()) {
        if (name != s.hungry) continue;
        // The fed fish and, with the last one, the hunger clock's new start: one save, so a game
        // closed right after the feeding never finds the fish fed but the clock unmoved.
        rewardFish().Rename(std::string(s.name));
        Burst(object(), "Heart", 10, 90);
        engine().audio().Play("voice/tank-fish-fed");
        // Has to follow the rename: the check looks for a hungry name among the player's records
        // and would still find this fish.
        CheckIfFishStillHungry();
        GameManager::gm->Save();
        return;
    }
}

void FishSwimAquarium::CheckIfFishStillHungry() {
    myRewards = GameManager::gm->GetPlayer()->GetRewards();
    for (const auto& r : myRewards)
        if (r->GetName().find("Hungry") != std::string::npos) return;
    Timer::myTimer->UpdateLastSessionTime();
}

void FishSwimAquarium::OnPointerDown(const PointerEvent&) {
    isMoving = true;
    dragged_ = false;
    follow->enabled = cg->interactable;
    greenFishImage = object().Get<Image>();
    const std::string name = rewardFish().GetName();
    for (const Species& s : AllSpecies())
        if (name == s.eggDone) return Hatch(s);
}

void FishSwimAquarium::Hatch(const Species& s) {
    rewardFish().SetName(std::string(s.name));
    greenFishImage->sprite = s.hatchPicture;
    object().localScale = {s.hatchScale, s.hatchScale, 1};
    SetDirection(1);
    moveSpeed = s.moveSpeed;
    upDownRange = s.upDownRange;
    if (s.horizontalAllowed) horizontalAllowed = *s.horizontalAllowed;
    Burst(object(), "EggShellPiece", 14, 260);
    if (Aquarium::a) Aquarium::a->SwimmersInFront();
    engine().audio().Play("voice/tank-fish-hatched");
}

void FishSwimAquarium::OnPointerDrag(const PointerEvent&) {
    isMoving = true;
    dragged_ = true;
    if (aquariumSR) aquariumSR->horizontal = false;
}

void FishSwimAquarium::OnPointerUp(const PointerEvent&) {
    isMoving = false;
    if (aquariumSR) aquariumSR->horizontal = true;
    // A child who cannot read the countdown hears why a tap on the egg does nothing yet.
    const Species* s = SpeciesOfAnyName(rewardFish().GetName());
    // The name stays `egg` only until a refresh finds the time up, and a press that hatched the
    // fish has already changed it, so neither case plays the clip.
    if (!dragged_ && s && rewardFish().GetName() == s->egg) engine().audio().Play(kNotReadyClip);
}

}  // namespace wr
