#pragma once
// A decoration of the tank: dragged to a new place, which its reward record keeps; finished
// when pressed after its build time; the daily treasure chest pays out when it is ready.
#include <cstdint>
#include <string>
#include <vector>

#include "core/reward.h"
#include "engine/behaviour.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace wr {

class Decor final : public Behaviour {
  public:
    CircleCollider* myCollider = nullptr;
    CanvasGroup* cg = nullptr;
    Ref<ScrollView> aquariumSR;
    RewardDecor* rewardDecor = nullptr;
    Image* decorImage = nullptr;
    std::vector<Object*> allChildTransforms;
    Text* countDownText = nullptr;

    void TransferReward(const std::string& n, int32_t c, int32_t m, DateTime cdt, DateTime upt,
                        int32_t x, int32_t y);

    void Awake() override;
};

}  // namespace wr
