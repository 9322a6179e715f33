/*
 * Drags a pressed object by turning the pointer's place into a world point at the object's own
 * depth.
 */
#include "engine/follow_pointer.h"

#include "engine/engine.h"

namespace wr {

Vec3 PointerAtDepthOf(const Object& object, Vec2 screenPoint) {
    Camera& camera = object.engine().camera();
    // World z 10 gives depth 10 - (-10) = 20, which ScreenToWorld turns back into 10.
    const float depth = camera.WorldToScreen(object.position()).z;
    return camera.ScreenToWorld({screenPoint.x, screenPoint.y, depth});
}

void FollowPointer::OnPointerDrag(const PointerEvent& e) {
    Object& o = object();
    o.SetPosition(PointerAtDepthOf(o, e.position));
    if (keepWithin) o.localPosition = keepWithin(o.localPosition);
}

}  // namespace wr
