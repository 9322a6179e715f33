#pragma once
// A coin flying along a trail of points: the flash cards' end coin and the mermaid's coin for
// each spelled word.
#include <vector>

#include "engine/behaviour.h"
#include "engine/screen.h"

namespace wr {

class WaypointMover final : public Behaviour {
  public:
    Template movableObject;  // the coin
    Ref<Object> parentObject;
    bool isCoin = true;
    std::vector<Ref<Object>> myWaypoints;  // in order; one tagged "EndCoinTrail" removes the coin
    float moveSpeed = 40;                  // units a second

    Ref<Object> _transform;  // the coin on its way
    size_t _myWaypointIndex = 0;
    bool isMoving = false;

    // Places a coin under parentObject and sets it on its way.
    void CreateCoinThenMove();
    // One frame's flight toward the next point.
    void Movement();

    void Update() override {
        if (isMoving) Movement();
    }
};

}  // namespace wr
