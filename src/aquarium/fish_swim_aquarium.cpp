#include "aquarium/fish_swim_aquarium.h"

#include <cmath>

#include "aquarium/aquarium.h"
#include "aquarium/catalogue.h"
#include "core/game_manager.h"
#include "engine/engine.h"

namespace wr {

void FishSwimAquarium::Awake() {
    myRewards = GameManager::gm->GetPlayer()->GetRewards();
    scene = screen().name();
    myCollider = &object().GetOrAdd<CircleCollider>();
    cg = &object().GetOrAdd<CanvasGroup>();
    if (Object* tank = screen().FindWithTag("AquariumCanvasGroup"))
        aquariumSR = &tank->GetOrAdd<ScrollView>();
    rewardFish = &object().GetOrAdd<FishRecord>().record;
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

void FishSwimAquarium::TransferReward(const Reward& r) {
    if (!FishClassNamed(r.ClassName())) return;  // a swimming decoration or a decoration
    const auto& fish = static_cast<const RewardFish&>(r);
    rewardFish->TransferInfo(fish.GetName(), fish.GetCost(), fish.GetUpdateMinutes(),
                             fish.GetUpdateStartTime(), fish.GetCreateDateTime());
}

int32_t FishSwimAquarium::DrawDirection() {
    int32_t d = 0;
    while (d == 0) d = random().Range(-1, 2);
    return d;
}

void FishSwimAquarium::SetDirection() {
    SetDirection(DrawDirection());
}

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

void FishSwimAquarium::FlipText() {
    allChildTransforms.clear();
    object().ForEach([this](Object& part) { allChildTransforms.push_back(&part); });
    for (Object* part : allChildTransforms)
        if (part->tag() != "SmallFish") part->Rotate180AboutY();
}

}  // namespace wr
