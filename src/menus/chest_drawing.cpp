#include "menus/chest_drawing.h"

#include <cmath>
#include <numbers>

#include "engine/tween.h"

namespace wr {
namespace {

// Long still spells between the rocks: a menu that does not move is not drawn again.
constexpr double kRestSeconds = 15;
// A rock of kRockSeconds, swinging kRockDegrees either way, in kRockSteps poses: an idle menu is
// drawn a dozen times a second while the chest rocks, not at the frame rate.
constexpr double kRockSeconds = 1;
constexpr float kRockDegrees = 5;
constexpr int kRockSteps = 12;

Task Rock(Object& chest) {
    for (;;) {
        co_await Wait(kRestSeconds);
        float angle = 0;
        for (int step = 1; step <= kRockSteps; ++step) {
            co_await Wait(kRockSeconds / kRockSteps);
            const float next =
                step == kRockSteps
                    ? 0
                    : kRockDegrees * std::sin(2 * std::numbers::pi_v<float> * step / kRockSteps);
            co_await RotateBy(chest, next - angle, 0);
            angle = next;
        }
    }
}

Task Upright(Object& chest) {
    return RotateBy(chest, -chest.localAngle, 0.15);
}

}  // namespace

DrawnStates& AddChestDrawing(Object& chest) {
    DrawnStates& d = chest.Add<DrawnStates>();
    d.states = {{"isGold", 1, "TreasureChestGold", Upright},
                {"isIdle", 1, "TreasureChestClosed", Rock},
                {"isClosed", 1, "TreasureChestClosed", Upright},
                {"", 0, "TreasureChestOpen", Upright}};
    return d;
}

}  // namespace wr
