/*
 * Changes an object's position, scale, angle, opacity or colour over game time, one step a frame.
 * Animate is the shared loop: it reads the engine's clock, eases the progress and hands it to a
 * callback, while Tween, Recolour and Turn decide what that callback writes. The target is held as
 * a Ref and tested again after each wait, so an object that goes away midway ends the step.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Frame times are sums of 1/60 s: a tween of 1 s must end on the 60th frame, not the 61st.
constexpr double kTimeSlack = 1e-6;

float Lerp(float a, float b, float k) {
    return a + (b - a) * k;
}
Vec3 Lerp(Vec3 a, Vec3 b, float k) {
    return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)};
}
// Clamping matters because OutBack passes 1: from 0 to 255 at k = 1.08 gives 275, which would wrap
// round to 19 without it.
uint8_t Lerp(uint8_t a, uint8_t b, float k) {
    return static_cast<uint8_t>(std::clamp(std::lround(Lerp(float(a), float(b), k)), 0L, 255L));
}
Color Lerp(Color a, Color b, float k) {
    return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}

// Calls apply(object, eased progress) once a frame, from 0 at the start up to 1 after `seconds`,
// while the object lives.
template <class Apply>
Task Animate(Ref<Object> target, double seconds, Ease ease, Apply apply) {
    // Reads the target unchecked, so callers must test it for null first.
    const double start = target->engine().time();
    for (;;) {
        const double elapsed = target->engine().time() - start;
        // With zero seconds this is true on the first pass, so the division below is not reached.
        const bool over = elapsed + kTimeSlack >= seconds;
        apply(*target, over ? 1.f : Eased(ease, float(elapsed / seconds)));
        if (over) co_return;
        co_await NextFrame();
        if (!target) co_return;
    }
}

template <class Value, class Property>
Task Tween(Ref<Object> target, Value to, double seconds, Ease ease, Property property) {
    if (!target) co_return;
    const Value from = property(*target);
    // The last call passes exactly 1 and writes `to` itself, since the interpolated sum could miss
    // it by a rounding error.
    co_await Animate(target, seconds, ease,
                     [=](Object& o, float k) { property(o) = k == 1 ? to : Lerp(from, to, k); });
}

Task Recolour(Ref<Image> image, Color to, double seconds, Ease ease) {
    if (!image) co_return;
    const Color from = image->color;
    co_await Animate(&image->object(), seconds, ease, [=](Object& o, float k) {
        o.Get<Image>()->color = k == 1 ? to : Lerp(from, to, k);
    });
}

// Adds its share each frame rather than setting the angle, so two turns at once add up.
Task Turn(Ref<Object> target, float degrees, double seconds, Ease ease) {
    if (!target) co_return;
    float turned = 0;
    // `turned` can be captured by reference because this coroutine's frame outlives the Animate it
    // awaits. For 90 degrees, k = 0.5 adds 45 and k = 1 adds the other 45.
    co_await Animate(target, seconds, ease, [degrees, &turned](Object& o, float k) {
        o.localAngle += degrees * k - turned;
        turned = degrees * k;
    });
}

}  // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOut:
            return 0.5f - 0.5f * std::cos(t * 3.14159265f);
        case Ease::OutBack: {
            constexpr float c = 1.70158f;  // about a tenth of overshoot
            // u runs from -1 to 0, giving 0 and 1 at the ends; halfway, at u = -0.5, the result is
            // already about 1.09.
            const float u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
    }
    return t;
}

Task MoveTo(Object& object, Vec3 localPosition, double seconds, Ease ease) {
    return Tween(&object, localPosition, seconds, ease,
                 [](Object& o) -> Vec3& { return o.localPosition; });
}

Task ScaleTo(Object& object, Vec3 localScale, double seconds, Ease ease) {
    return Tween(&object, localScale, seconds, ease,
                 [](Object& o) -> Vec3& { return o.localScale; });
}

Task RotateBy(Object& object, float degrees, double seconds, Ease ease) {
    return Turn(&object, degrees, seconds, ease);
}

Task FadeTo(Object& object, float alpha, double seconds, Ease ease) {
    return Tween(&object, alpha, seconds, ease,
                 [](Object& o) -> float& { return o.GetOrAdd<CanvasGroup>().alpha; });
}

Task ColorTo(Object& object, Color color, double seconds, Ease ease) {
    return Recolour(object.Get<Image>(), color, seconds, ease);
}

}  // namespace wr
