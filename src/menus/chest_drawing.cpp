#include "menus/chest_drawing.h"

#include "engine/tween.h"

namespace wr {
namespace {

// Long still spells between the rocks: a menu that does not move is not drawn again.
constexpr double kRestSeconds = 15;

Task Rock(Object& chest) {
    for (;;) {
        co_await Wait(kRestSeconds);
        co_await RotateBy(chest, 5, 0.25);
        co_await RotateBy(chest, -10, 0.5);
        co_await RotateBy(chest, 5, 0.25);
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
