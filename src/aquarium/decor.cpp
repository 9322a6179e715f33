#include "aquarium/decor.h"

#include "aquarium/aquarium.h"
#include "engine/engine.h"

namespace wr {

void Decor::Awake() {
    myCollider = &object().GetOrAdd<CircleCollider>();
    cg = &object().GetOrAdd<CanvasGroup>();
    if (Object* tank = screen().FindWithTag("AquariumCanvasGroup"))
        aquariumSR = &tank->GetOrAdd<ScrollView>();
    rewardDecor = &object().GetOrAdd<DecorRecord>().record;
}

void Decor::TransferReward(const std::string& n, int32_t c, int32_t m, DateTime cdt, DateTime upt,
                           int32_t x, int32_t y) {
    rewardDecor->TransferInfo(n, c, m, cdt, upt, x, y);
}

}  // namespace wr
