#pragma once
#include "engine/math.h"
#include "engine/task.h"

namespace wr {

class Object;

// How a tween's progress runs from 0 to 1 over its time.
enum class Ease {
    Linear,
    In,       // starts slowly (quadratic)
    Out,      // ends slowly (quadratic)
    InOut,    // starts and ends slowly (a half sine): bobs and swings
    OutBack,  // overshoots a little and settles: pops
};
float Eased(Ease ease, float t);

// Tweens: timed steps that change one property of an object over `seconds` of game time, from
// the value it has when the step begins to the value given. Await them in a task
// (`co_await MoveTo(coin, {0, 300, 0}, 0.5)`), combine them with Sequence and Together, or start
// one on the object itself (`coin.StartTask(FadeTo(coin, 0, 1))`). A tween whose object is gone
// ends at once; it leaves the property exactly at the value given when it runs to the end.
// Zero seconds sets the value without waiting.

// The local position (relative to the parent).
Task MoveTo(Object& object, Vec3 localPosition, double seconds, Ease ease = Ease::InOut);
Task ScaleTo(Object& object, Vec3 localScale, double seconds, Ease ease = Ease::InOut);
// Turns by `degrees` (counter-clockwise) from wherever the object is turned; two turns at once
// add up.
Task RotateBy(Object& object, float degrees, double seconds, Ease ease = Ease::InOut);
// The opacity of the object and everything below it, 0 to 1 (its CanvasGroup's alpha; a
// CanvasGroup is added if it has none).
Task FadeTo(Object& object, float alpha, double seconds, Ease ease = Ease::InOut);
// The colour of the object's Image (its tint, opacity included); nothing without an Image.
Task ColorTo(Object& object, Color color, double seconds, Ease ease = Ease::InOut);

}  // namespace wr
