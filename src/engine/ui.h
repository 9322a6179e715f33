#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"

namespace wr {

enum class TextAlign { Left, Center, Right };

// A label in Andika inside the object's rectangle (its size); wraps at the rectangle's width
// when `wrap` is set, and is centred vertically.
class Text final : public Component {
  public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 48, Color color = {0, 0, 0, 255})
        : text(std::move(text)), fontSize(fontSize), color(color) {}
    std::string text;
    float fontSize = 48;  // design units
    Color color{0, 0, 0, 255};
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
    bool enabled = true;
};

// A picture from the catalogue, filling the object's rectangle; with no sprite, a plain
// rectangle of its colour.
class Image final : public Component {
  public:
    Image() = default;
    explicit Image(std::string sprite, Color color = {})
        : sprite(std::move(sprite)), color(color) {}
    std::string sprite;  // a picture name: "Egg1", "GreenFishLevel1"...
    Color color{};       // multiplies the picture; a is opacity
    bool enabled = true;
    // For a plain rectangle (no sprite): its corners' radius in design units, and a soft
    // shadow below it.
    float cornerRadius = 0;
    bool shadow = false;
};

// Calls onClick when pressed and released on it while interactable (its own flag and every
// canvas group above it). A button that cannot be pressed is drawn greyed out.
class Button final : public Behaviour {
  public:
    bool interactable = true;
    std::function<void()> onClick;
    // Played as the button is pressed, none when empty; a voice clip is its word, which what it
    // opens waits for.
    std::string clickClip;
    bool IsInteractable() const;
    // From the press to the release: the button is drawn darker meanwhile.
    bool pressed() const;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    bool pressed_ = false;
};

// The still back of a screen (a tank's water and sand): drawn into one picture, which is shown
// until something in it changes. It is the first thing its screen draws: its picture stands for
// everything below it. Things at rest kept among things that move (a tank's decorations among its
// fish) join it: the children of `gathers` for which `joins` holds are drawn into the picture
// after the layer's own, and not again where they stand.
class StillLayer final : public Component {
  public:
    Ref<Object> gathers;
    std::function<bool(const Object&)> joins;
};

// A panel: its interactable flag covers every button and field below it.
class CanvasGroup final : public Component {
  public:
    bool interactable = true;
    float alpha = 1;
    // False for a panel that is only seen: presses go through it and its children to what
    // lies below, as for a notice over the screen.
    bool blocksPointer = true;
    // Pop-up panels are shown and hidden by scale: a hidden panel is neither seen nor hit.
    void Show();
    void Hide();
};

// A line of text the player types into (SDL text input while it has the focus). Shows its text
// through the Text on the same object, and `placeholder` while empty.
class InputField final : public Behaviour {
  public:
    std::string text;
    std::string placeholder;
    // At most this many characters (code points); 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;
    std::function<void(const std::string&)> onEndEdit;

    bool focused() const { return focused_; }
    void Focus();
    void Blur();
    // Typed text and backspaces, as the frame's input brings them.
    void Insert(std::string_view typed);
    void Backspace();

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    ~InputField() override;

  private:
    void Show();
    bool focused_ = false;
};

// Scrolls its content (a child object) when dragged: sideways, up and down, or both, and lets it
// glide on a little after the finger lets go. A content with a size keeps its rectangle over the
// view's on that axis (or, when smaller, at the view's left or top edge); a content without one
// moves between minX and maxX (minY and maxY) of its local position. A drag that starts on a
// button inside moves the view once it passes a small dead zone (the button then does not click);
// a child that takes drags itself (a fish, the food) is dragged instead. Its children are drawn
// and hit only inside its rectangle.
class ScrollView final : public Behaviour {
  public:
    bool horizontal = true;
    bool vertical = false;
    Ref<Object> content;  // a child of the view
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    // The content at its start: its left and top edges at the view's.
    void ScrollToStart();
    bool gliding() const { return !held_ && !(velocity_ == Vec2{}); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Update() override;

  private:
    struct Range {
        float lo, hi;
    };
    Range RangeX() const;
    Range RangeY() const;
    // Moves the content by design units within its range; an end stops the glide on that axis.
    void ScrollBy(Vec2 by);

    bool held_ = false;
    bool draggedThisFrame_ = false;
    Vec2 velocity_;  // design units a second
};

// Named parameters that the drawing of an object reads: "isIdle", "NumCorrect", "Start"...
class Animator final : public Component {
  public:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    // An integer parameter's value, or 1 / 0 for a bool.
    int Value(const std::string& name) const { return GetInteger(name) + GetBool(name); }
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    // A drawing that reacts to a trigger takes it, as a state machine does.
    bool ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

  private:
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::set<std::string> triggers_;
};

// UTF-8 helpers for text fields.
size_t CodePointCount(std::string_view s);
// Drops the last whole code point.
void PopCodePoint(std::string& s);

}  // namespace wr
