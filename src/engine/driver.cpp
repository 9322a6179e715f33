#include "engine/driver.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {
namespace {
constexpr int64_t kFinger = -1;  // the mouse
constexpr int kDragSteps = 10;
}  // namespace

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Driver::Wait(double seconds) {
    const double end = engine_.clock().SecondsSinceStart() + seconds - 1e-9;
    do {
        RunFrame();
    } while (engine_.clock().SecondsSinceStart() < end);
}

Vec2 Driver::ToScreen(Vec2 design) const {
    const Vec3 s = engine_.camera().WorldToScreen({design.x, design.y, 0});
    return {s.x, s.y};
}

Object* Driver::Find(std::string_view name) {
    return engine_.Find(name);
}

bool Driver::Tap(std::string_view name) {
    Object* o = Find(name);
    if (!o) return false;
    const Vec3 p = o->position();
    TapAt({p.x, p.y});
    return true;
}

bool Driver::TapText(std::string_view text) {
    Object* o = engine_.FindWithText(text);
    if (!o) return false;
    const Vec3 p = o->position();
    TapAt({p.x, p.y});
    return true;
}

bool Driver::Hold(std::string_view name, double seconds) {
    Object* o = Find(name);
    if (!o) return false;
    const Vec3 p = o->position();
    const Vec2 s = ToScreen({p.x, p.y});
    engine_.input().PointerDown(kFinger, s);
    Wait(seconds);
    engine_.input().PointerUp(kFinger, s);
    RunFrame();
    return true;
}

void Driver::TapAt(Vec2 design) {
    const Vec2 s = ToScreen(design);
    engine_.input().PointerDown(kFinger, s);
    RunFrame();
    engine_.input().PointerUp(kFinger, s);
    RunFrame();
}

bool Driver::Drag(std::string_view name, Vec2 design) {
    Object* o = Find(name);
    if (!o) return false;
    const Vec3 p = o->position();
    const Vec2 from = ToScreen({p.x, p.y}), to = ToScreen(design);
    engine_.input().PointerDown(kFinger, from);
    RunFrame();
    for (int i = 1; i <= kDragSteps; ++i) {
        engine_.input().PointerMove(kFinger, from + (to - from) * (float(i) / kDragSteps));
        RunFrame();
    }
    engine_.input().PointerUp(kFinger, to);
    RunFrame();
    return true;
}

void Driver::Back() {
    engine_.input().PressBack();
    RunFrame();
}

void Driver::Type(std::string_view text) {
    engine_.input().TypeText(std::string(text));
    RunFrame();
}

std::optional<std::string> Driver::TextOf(std::string_view name) {
    Object* o = Find(name);
    if (!o) return std::nullopt;
    if (const InputField* field = o->Get<InputField>()) return field->text;
    if (const Text* text = o->Get<Text>()) return text->text;
    return std::nullopt;
}

}  // namespace wr
