/*
 * Plays the game as a finger and keyboard would: each step puts input into the engine and runs
 * frames so that the game can react. Steps that press a named object or a text go through Pressed,
 * which throws a DriverError when the press would not land there, so a script stops at the step
 * that failed. Waits go by the engine's clock. The sound checks read the audio record, which stays
 * empty until Audio::Record() is called, and heard_ marks how much of it they have used up.
 */
#include "engine/driver.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {
namespace {

constexpr int64_t kFinger = -1;  // the mouse
constexpr int kDragSteps = 10;

std::string Step(std::string_view command, std::string_view what) {
    return std::string(command) + " " + std::string(what);
}

// No canvas group or button on the way up turns it off.
bool Interactable(const Object& o) {
    for (const Object* p = &o; p; p = p->parent()) {
        if (const CanvasGroup* group = p->Get<CanvasGroup>(); group && !group->interactable)
            return false;
        if (const Button* button = p->Get<Button>(); button && !button->interactable) return false;
    }
    return true;
}

// Passes over labels that are switched off, so of two objects with the same text the usable one is
// taken. ForEach visits the whole tree, and `!found` keeps the first match.
Object* FindInteractableText(Engine& engine, std::string_view text) {
    Object* found = nullptr;
    engine.screen().root().ForEach([&](Object& o) {
        const Text* label = o.Get<Text>();
        if (!found && label && label->text == text && !o.destroyed() && o.ActiveInHierarchy() &&
            Interactable(o))
            found = &o;
    });
    return found;
}

std::string Missing(std::string_view name) {
    return "no active object named " + std::string(name);
}

std::string InSeconds(double seconds) {
    std::ostringstream out;
    out << seconds << " s";
    return out.str();
}

// A null `o` is within nothing, so a press that hits no object counts as not reached.
bool Within(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Why a press at the centre of `o` does not reach it; empty when it does (or reaches one of its
// children, which hands it on).
std::string WhyNotReached(Engine& engine, Object& o) {
    const Vec3 centre = o.position();
    const Vec3 screen = engine.camera().WorldToScreen(centre);
    Object* hit = engine.ObjectAt({screen.x, screen.y});
    if (Within(hit, o)) return {};
    // The first reason that fits is given: a canvas group scaled to zero, then a scroll view whose
    // rectangle does not contain the centre, then whatever was hit instead.
    for (const Object* a = &o; a; a = a->parent())
        if (a->Get<CanvasGroup>() && (a->localScale.x == 0 || a->localScale.y == 0))
            return a->name() + " is hidden";
    for (const Object* a = &o; a; a = a->parent())
        if (a->Get<ScrollView>() && !WithinRect(*a, {centre.x, centre.y}))
            return "outside " + a->name();
    return hit ? "covered by " + hit->name() : "reaches nothing";
}

}  // namespace

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Driver::Wait(double seconds) {
    // The small allowance absorbs rounding, so a clock that lands a hair short of the end does not
    // cost another frame. At least one frame runs, even for 0 seconds.
    const double end = engine_.clock().SecondsSinceStart() + seconds - 1e-9;
    do {
        RunFrame();
    } while (engine_.clock().SecondsSinceStart() < end);
}

void Driver::Open(std::string_view name) {
    engine_.LoadScreen(name);
    RunFrame();
}

Vec2 Driver::ToScreen(Vec2 design) const {
    const Vec3 s = engine_.camera().WorldToScreen({design.x, design.y, 0});
    return {s.x, s.y};
}

Object* Driver::Find(std::string_view name) {
    return engine_.Find(name);
}

// `missing` is the message for a null `found`; `step` names the command in either error.
Object& Driver::Pressed(const std::string& step, Object* found, const std::string& missing) {
    if (!found) throw DriverError(step, missing);
    if (std::string why = WhyNotReached(engine_, *found); !why.empty())
        throw DriverError(step, std::move(why));
    return *found;
}

void Driver::Tap(std::string_view name) {
    // Only the position is kept, since the frames that TapAt runs may destroy the object.
    const Vec3 p = Pressed(Step("tap", name), Find(name), Missing(name)).position();
    TapAt({p.x, p.y});
}

void Driver::TapText(std::string_view text) {
    const Vec3 p = Pressed(Step("tap-text", text), engine_.FindWithText(text),
                           "no active object reads " + std::string(text))
                       .position();
    TapAt({p.x, p.y});
}

void Driver::Hold(std::string_view name, double seconds) {
    const Vec3 p = Pressed(Step("hold", name), Find(name), Missing(name)).position();
    const Vec2 s = ToScreen({p.x, p.y});
    engine_.input().PointerDown(kFinger, s);
    // Runs at least one frame, so the press and the release fall in different frames. The release
    // comes at the point of the press, even if the object has moved since.
    Wait(seconds);
    engine_.input().PointerUp(kFinger, s);
    RunFrame();
}

// Presses whatever lies at the point, without the check that Pressed makes. The frame in between
// lets the game see the press before the release.
void Driver::TapAt(Vec2 design) {
    const Vec2 s = ToScreen(design);
    engine_.input().PointerDown(kFinger, s);
    RunFrame();
    engine_.input().PointerUp(kFinger, s);
    RunFrame();
}

void Driver::Drag(std::string_view name, Vec2 design) {
    const Vec3 p = Pressed(Step("drag", name), Find(name), Missing(name)).position();
    const Vec2 from = ToScreen({p.x, p.y}), to = ToScreen(design);
    engine_.input().PointerDown(kFinger, from);
    RunFrame();
    for (int i = 1; i <= kDragSteps; ++i) {
        // From 100 to 200 the pointer goes 110, 120 and so on up to 200, one step a frame. Without
        // the cast to float, the integer division would give 0 until the last step.
        engine_.input().PointerMove(kFinger, from + (to - from) * (float(i) / kDragSteps));
        RunFrame();
    }
    engine_.input().PointerUp(kFinger, to);
    RunFrame();
}

void Driver::DragOnto(std::string_view name, std::string_view target) {
    const std::string step = Step("drag-onto", name);
    DragOnto(step, Pressed(step, Find(name), Missing(name)), target);
}

void Driver::DragTextOnto(std::string_view text, std::string_view target) {
    const std::string step = Step("drag-text", text);
    DragOnto(step,
             Pressed(step, FindInteractableText(engine_, text),
                     "no interactable object reads " + std::string(text)),
             target);
}

void Driver::DragOnto(const std::string& step, Object& from, std::string_view target) {
    // Tested again at each step, because the frames of the drag may destroy the target; `at` then
    // keeps its last known place.
    const Ref<Object> to = Find(target);
    if (!to) throw DriverError(step, Missing(target));
    auto place = [this](const Object& o) {
        const Vec3 p = o.position();
        return ToScreen({p.x, p.y});
    };
    // Read before the first frame; `from` is not used after this, so the game may destroy it once
    // it is pressed.
    const Vec2 start = place(from);
    Vec2 at = start;
    engine_.input().PointerDown(kFinger, start);
    RunFrame();
    for (int i = 1; i <= kDragSteps; ++i) {
        // Follows a target that moves: step 5 puts the pointer halfway between the start and where
        // the target is now.
        if (to) at = place(*to);
        engine_.input().PointerMove(kFinger, start + (at - start) * (float(i) / kDragSteps));
        RunFrame();
    }
    // The last frame may have moved the target once more, so the pointer is put on it again just
    // before the release.
    if (to) at = place(*to);
    engine_.input().PointerMove(kFinger, at);
    engine_.input().PointerUp(kFinger, at);
    RunFrame();
}

void Driver::Back() {
    engine_.input().PressBack();
    RunFrame();
}

void Driver::Type(std::string_view text) {
    engine_.input().TypeText(std::string(text));
    RunFrame();
}

// Returns without running a frame when the screen is already there. The name is tested before the
// deadline, so a screen that arrives in the last frame still counts.
void Driver::WaitForScreen(std::string_view name, double seconds) {
    const double end = engine_.clock().SecondsSinceStart() + seconds;
    while (engine_.screenName() != name) {
        if (engine_.clock().SecondsSinceStart() >= end)
            throw DriverError(
                Step("wait-for-screen", name),
                "the screen is still " + engine_.screenName() + " after " + InSeconds(seconds));
        RunFrame();
    }
}

// A hit uses up the whole record so far, not just the part up to the match: after a, b and c have
// played, finding a sets heard_ to 3, and a check for b then fails until b plays again. A miss
// leaves heard_ alone, so the same clips can still be found.
bool Driver::HeardSinceLastCheck(std::string_view id) {
    const auto& played = engine_.audio().played();
    for (size_t i = heard_; i < played.size(); ++i)
        if (played[i].id == id) {
            heard_ = played.size();
            return true;
        }
    return false;
}

void Driver::ExpectSound(std::string_view id) {
    const auto& played = engine_.audio().played();
    std::string since;
    for (size_t i = heard_; i < played.size(); ++i) since += " " + played[i].id;
    if (!HeardSinceLastCheck(id))
        throw DriverError(Step("expect-sound", id), "not played; since the last check:" +
                                                        (since.empty() ? " nothing" : since));
}

// A clip that started before this call but after the last successful check is accepted at once.
void Driver::WaitForSound(std::string_view id, double seconds) {
    const double end = engine_.clock().SecondsSinceStart() + seconds;
    while (!HeardSinceLastCheck(id)) {
        if (engine_.clock().SecondsSinceStart() >= end)
            throw DriverError(Step("wait-for-sound", id),
                              "not played within " + InSeconds(seconds));
        RunFrame();
    }
}

// An input field's own text goes before a Text on the same object. No value means that there is no
// such object or that it shows no text; an empty string means that its text is empty.
std::optional<std::string> Driver::TextOf(std::string_view name) {
    Object* o = Find(name);
    if (!o) return std::nullopt;
    if (const InputField* field = o->Get<InputField>()) return field->text;
    if (const Text* text = o->Get<Text>()) return text->text;
    return std::nullopt;
}

}  // namespace wr
