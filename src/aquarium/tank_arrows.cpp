/*
 * Shows an arrow at a screen edge while something that waits for the child lies beyond it, and
 * scrolls the tank there on a tap. Update searches the children of `fish` each frame, keeps the
 * nearest match on each side in `targets_`, and shows or hides the arrows to suit. ScrollTo reads
 * the target that Update stored last. Both `tank` and `fish` must therefore be set before these
 * run.
 */
#include "aquarium/tank_arrows.h"

#include <algorithm>
#include <cmath>

#include "aquarium/aquarium.h"
#include "aquarium/catalogue.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace wr {
namespace {

constexpr float kHalfScreen = Camera::kDesignWidth / 2;
constexpr float kArrowX = kHalfScreen - 100;  // the arrows' centres, from the middle
constexpr float kArrowSize = 150;

}  // namespace

bool WaitsForTheChild(const Object& o) {
    if (o.destroyed()) return false;
    if (const FishRecord* fish = o.Get<FishRecord>()) {
        const std::string name = fish->record.Reward::GetName();
        // The qualified call takes Reward's own GetName, even if the record's class has one of its
        // own.
        const Species* s = SpeciesOfAnyName(name);
        // A name that belongs to no species counts as not waiting, as does any state other than
        // hungry or egg done.
        return s && (name == s->hungry || name == s->eggDone);
    }
    if (const DecorRecord* decor = o.Get<DecorRecord>()) {
        const std::string name = decor->record.Reward::GetName();
        // Only a build site with a finished form waits: the others stay build sites for good.
        for (const ShopEntry& e : ShopEntries())
            if (e.family == Family::Decoration && !e.finished.empty() &&
                name == std::string(e.creates[0]) + " Done")
                return true;
    }
    return false;
}

void TankArrows::Awake() {
    // Side 0 is left and side 1 is right; the same number indexes `arrows_` and `targets_` and is
    // what a click hands to ScrollTo.
    for (size_t side = 0; side < 2; ++side) {
        Object& arrow = widgets::BigButton(
            screen(), {.name = side == 0 ? "TankArrowLeft" : "TankArrowRight",
                       .parent = &object(),
                       .at = {side == 0 ? -kArrowX : kArrowX, 0},
                       .size = {kArrowSize, kArrowSize},
                       .color = widgets::kClear,
                       .picture = "TankArrow",
                       .onClick = [arrows = Ref(this), side] { arrows->ScrollTo(side); }});
        arrow.turned = side == 0;
        // Zero scale hides the arrow until Update finds something for it to point to.
        arrow.localScale = {};
        arrows_[side] = &arrow;
    }
}

void TankArrows::Update() {
    std::array<Object*, 2> nearest{};
    for (const auto& child : fish->children()) {
        const float x = child->position().x, half = child->size.x / 2;
        const size_t side = x < 0 ? 0 : 1;
        // Positions count from the middle of the screen. Taking off half the width means a thing
        // must be wholly out of sight: one 200 wide counts only when its centre is more than 100
        // past the edge.
        if (!WaitsForTheChild(*child) || std::abs(x) - half <= kHalfScreen) continue;
        if (!nearest[side] || std::abs(x) < std::abs(nearest[side]->position().x))
            nearest[side] = child.get();
    }
    for (size_t side = 0; side < 2; ++side) {
        // Set even when nothing was found, so that a hidden arrow keeps no old target.
        targets_[side] = nearest[side];
        Object& arrow = *arrows_[side];
        arrow.localScale = nearest[side] ? Vec3{1, 1, 1} : Vec3{};
        // At the height of what it points to, between the bar and the food shaker.
        if (nearest[side])
            arrow.localPosition.y = std::clamp(nearest[side]->position().y, -150.f, 260.f);
    }
}

void TankArrows::ScrollTo(size_t side) {
    if (!targets_[side]) return;
    Object& content = *tank->content;
    // Moving the content by the target's distance from the middle brings the target there: content
    // at -300 with a target at 1200 goes to -1500. The clamp to the tank's scroll range comes
    // first, so near an end of the tank the target may stop short of the middle.
    const float x =
        std::clamp(content.localPosition.x - targets_[side]->position().x, tank->minX, tank->maxX);
    StartTask(MoveTo(content, {x, content.localPosition.y, content.localPosition.z}, 0.6));
}

}  // namespace wr
