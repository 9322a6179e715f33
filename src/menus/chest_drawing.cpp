#include "menus/chest_drawing.h"

#include <cmath>

#include "engine/ui.h"

namespace wr {

void ChestDrawing::Update() {
    const Animator* animator = object().Get<Animator>();
    Image* image = object().Get<Image>();
    if (!animator || !image) return;
    const bool idle = animator->GetBool("isIdle");
    if (animator->GetBool("isGold"))
        image->sprite = "TreasureChestGold";
    else if (idle || animator->GetBool("isClosed"))
        image->sprite = "TreasureChestClosed";
    else
        image->sprite = "TreasureChestOpen";
    object().localAngle = idle ? 4 * float(std::sin(time() * 2.5)) : 0;
}

}  // namespace wr
