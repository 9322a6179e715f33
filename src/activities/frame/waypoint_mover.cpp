/*
 * Flies a coin along a list of waypoints at a steady speed. CreateCoinThenMove places the coin,
 * resets the index and takes the first step; from then on Update calls Movement, one step a frame.
 */
#include "activities/frame/waypoint_mover.h"

#include <cmath>

#include "engine/engine.h"  // Ref<Object>

namespace wr {

void WaypointMover::CreateCoinThenMove() {
    if (!isCoin) return;
    Object& coin = screen().Place(movableObject, *parentObject);
    coin.localScale = {1, 1, 1};
    _transform = &coin;
    _myWaypointIndex = 0;
    isMoving = true;
    Movement();
}

void WaypointMover::Movement() {
    Object* coin = _transform.get();
    if (!coin || _myWaypointIndex >= myWaypoints.size()) return;
    const Object& point = *myWaypoints[_myWaypointIndex];
    const Vec3 from = coin->position(), to = point.position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = moveSpeed * deltaTime();
    // Beyond this test distance is above zero, so the division holds. At speed 1500 and a frame of
    // 0.02 s, step is 30.
    if (distance > step) {
        coin->SetPosition({from.x + dx * step / distance, from.y + dy * step / distance, from.z});
        return;
    }
    coin->SetPosition({to.x, to.y, from.z});
    ++_myWaypointIndex;
    // The end of the trail takes the coin.
    if (point.tag() == "EndCoinTrail") coin->Destroy();
}

}  // namespace wr
