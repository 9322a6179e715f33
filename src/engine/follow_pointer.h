#pragma once
#include <functional>

#include "engine/behaviour.h"

namespace wr {

// Drags its object: while the object is pressed, it moves to the world point under the pointer at
// its own depth (world to screen and back through the main camera), so a fish at z = 10 stays at
// z = 10. Switch `enabled` off to hold it still; the object's other behaviours still get the press,
// the drags and the release.
class FollowPointer final : public Behaviour {
  public:
    // Where the object may go, if anywhere is not right: given the local position under the
    // pointer, the one it takes (a fish stays in its tank).
    std::function<Vec3(Vec3)> keepWithin;

    void OnPointerDown(const PointerEvent&) override {}  // takes the press
    void OnPointerDrag(const PointerEvent& e) override;
};

// The world point under a screen point at the depth of `object`.
Vec3 PointerAtDepthOf(const Object& object, Vec2 screenPoint);

}  // namespace wr
