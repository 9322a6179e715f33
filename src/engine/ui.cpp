#include "engine/ui.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace wr {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `s`, or 0 for a byte that starts
// none (a stray continuation, a cut-off sequence, a byte UTF-8 never uses).
size_t CharacterLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const size_t len = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (len == 0 || len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k)
        if (!IsContinuation(s[k])) return 0;
    return len;
}

// Every canvas group from the object up lets the player act on it.
bool GroupsInteractable(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (const CanvasGroup* g = p->Get<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

bool IsWithin(const Object* inner, const Object& outer) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

}  // namespace

size_t CodePointCount(std::string_view s) {
    return std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); });
}

void PopCodePoint(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

bool Button::IsInteractable() const {
    return interactable && GroupsInteractable(object());
}

bool Button::pressed() const {
    return pressed_ && engine().PressTarget() == &object();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent& e) {
    pressed_ = false;
    if (!IsInteractable() || !onClick) return;
    if (!IsWithin(engine().ObjectAt(e.position), object())) return;  // slid off before letting go
    engine().audio().PlayButtonWord(clickClip);
    const auto click = onClick;  // the handler may replace onClick
    click();
}

void CanvasGroup::Show() {
    interactable = true;
    object().localScale = {1, 1, 1};
}

void CanvasGroup::Hide() {
    interactable = false;
    object().localScale = {0, 0, 0};
}

InputField::~InputField() {
    if (focused_) SDL_StopTextInput();
}

void InputField::Awake() {
    object().GetOrAdd<Text>();
    Show();
}

void InputField::Focus() {
    if (!focused_) SDL_StartTextInput();
    focused_ = true;
    Show();
}

void InputField::Blur() {
    if (focused_) SDL_StopTextInput();
    focused_ = false;
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (interactable && GroupsInteractable(object())) Focus();
}

void InputField::Insert(std::string_view typed) {
    size_t count = CodePointCount(text);
    // Control characters and bytes that are no UTF-8 are dropped: a name must stay valid text in
    // the save file.
    for (size_t i = 0; i < typed.size();) {
        const size_t len = CharacterLength(typed.substr(i));
        const auto lead = static_cast<unsigned char>(typed[i]);
        if (len > 0 && lead >= 0x20 && lead != 0x7F) {
            if (characterLimit > 0 && count >= size_t(characterLimit)) break;
            text.append(typed.substr(i, len));
            ++count;
        }
        i += std::max<size_t>(len, 1);
    }
    Show();
}

void InputField::Backspace() {
    PopCodePoint(text);
    Show();
}

void InputField::Update() {
    if (!focused_) {
        Show();  // the game may have set `text`
        return;
    }
    if (input().pointerWentDown() && engine().PressTarget() != &object()) {
        Blur();
        return;
    }
    if (!input().typedText().empty()) Insert(input().typedText());
    for (int i = 0; i < input().backspaces(); ++i) Backspace();
    if (input().enterPressed()) {
        Blur();
        if (onEndEdit) onEndEdit(text);
    }
}

void InputField::Show() {
    Text& label = object().GetOrAdd<Text>();
    label.text = text.empty() && !focused_ ? placeholder : text + (focused_ ? "|" : "");
}

namespace {
// After the finger lets go the content keeps its speed, losing this share of it every second
// (e^-5: nearly all within a second).
constexpr float kGlideDecay = 5;
constexpr float kGlideStop = 20;  // design units a second: slower than this, it stops
}  // namespace

ScrollView::Range ScrollView::RangeX() const {
    const float w = content->size.x, view = object().size.x;
    if (w <= 0) return {minX, maxX};
    const float left = (w - view) / 2;  // the content's left edge at the view's
    return {std::min(left, -left), left};
}

ScrollView::Range ScrollView::RangeY() const {
    const float h = content->size.y, view = object().size.y;
    if (h <= 0) return {minY, maxY};
    const float top = (view - h) / 2;  // the content's top edge at the view's
    return {top, std::max(top, -top)};
}

void ScrollView::ScrollToStart() {
    if (!content) return;
    content->localPosition.x = RangeX().hi;
    content->localPosition.y = RangeY().lo;
    velocity_ = {};
}

void ScrollView::ScrollBy(Vec2 by) {
    Vec3& at = content->localPosition;
    if (horizontal) {
        const Range r = RangeX();
        const float x = std::clamp(at.x + by.x, r.lo, r.hi);
        if (x != at.x + by.x) velocity_.x = 0;
        at.x = x;
    }
    if (vertical) {
        const Range r = RangeY();
        const float y = std::clamp(at.y + by.y, r.lo, r.hi);
        if (y != at.y + by.y) velocity_.y = 0;
        at.y = y;
    }
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    held_ = true;
    velocity_ = {};
}

void ScrollView::OnPointerDrag(const PointerEvent& e) {
    if (!content) return;
    const Vec2 by = e.delta * (1 / engine().camera().scale());
    ScrollBy(by);
    draggedThisFrame_ = true;
    if (const float dt = deltaTime(); dt > 0) velocity_ = velocity_ * 0.5f + by * (0.5f / dt);
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    held_ = false;
}

void ScrollView::Update() {
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    if (held_) {
        if (!draggedThisFrame_) velocity_ = velocity_ * 0.5f;  // the finger rests: no flick
        draggedThisFrame_ = false;
        return;
    }
    if (!content || std::hypot(velocity_.x, velocity_.y) < kGlideStop) {
        velocity_ = {};
        return;
    }
    ScrollBy(velocity_ * deltaTime());
    velocity_ = velocity_ * std::exp(-kGlideDecay * deltaTime());
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

}  // namespace wr
