#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math.h"

namespace wr {

class Engine;
class Object;

// A step of a driver that could not be done as asked: "tap BuyDecorCoral: covered by ShopPanel",
// whose reason is "covered by ShopPanel".
class DriverError : public std::runtime_error {
  public:
    DriverError(const std::string& step, std::string reason)
        : std::runtime_error(step + ": " + reason), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

// Plays the game from outside, as a child's finger would: taps and drags by object name, the
// Back key, typing, waiting. The program's --script and the tests both drive through it. A press
// on a named object must reach it: when the object is missing, hidden, scrolled out of its view
// or covered by another at its centre, the step throws DriverError and presses nothing.
class Driver {
  public:
    static constexpr double kWaitSeconds = 10;  // the longest wait-for-screen or -sound by default

    explicit Driver(Engine& engine) : engine_(engine) {}
    virtual ~Driver() = default;

    // One whole frame: the clock moves on, the engine runs (and the window is drawn, if any).
    virtual void RunFrame() = 0;
    virtual bool Screenshot(const std::string& pngPath) = 0;
    // Moves the local date-time, as changing the device's clock would.
    virtual void MoveClock(double minutes) = 0;
    // The next whole number the game draws at random is `value` (queued in order), so a script
    // can answer a random question.
    virtual void QueueRandom(int value) = 0;
    // A fault of the script found while the game ran (a queued number outside the range that a
    // draw asked for); empty while there is none.
    virtual std::string ScriptFault() const { return {}; }
    // Whether the game has asked to quit (the stop question's Yes); a script run ends there.
    virtual bool QuitRequested() = 0;

    void Frames(int count);
    // Runs frames until `seconds` of game time have passed.
    void Wait(double seconds);
    // Loads the screen as a button would and runs its first frame.
    void Open(std::string_view name);
    // Press and release on the centre of the named active object.
    void Tap(std::string_view name);
    void TapAt(Vec2 design);
    void Tap(Vec2) = delete;  // a point is TapAt's: Tap({0, 0}) would read as an empty name
    // Taps the first active object whose label reads `text` (a press on a button's label goes to
    // the button).
    void TapText(std::string_view text);
    // Presses the centre of the named object, keeps the finger down while `seconds` of frames
    // run, then lets go.
    void Hold(std::string_view name, double seconds);
    // Presses the named object, moves the pointer to a design-canvas point over a few frames and
    // lets go there.
    void Drag(std::string_view name, Vec2 design);
    // Presses the named object, moves the finger over a few frames to where `target` stands in
    // each of them (it may swim away) and lets go there. The target is the object named when the
    // drag began, even if another of that name comes in meanwhile; once it is gone, its last place.
    void DragOnto(std::string_view name, std::string_view target);
    // The same for the first active, interactable object whose label reads `text`.
    void DragTextOnto(std::string_view text, std::string_view target);
    void Back();
    // Types into the field that has the focus.
    void Type(std::string_view text);
    // Runs frames until the named screen is shown, at most `seconds`.
    void WaitForScreen(std::string_view name, double seconds = kWaitSeconds);
    // Holds when the clip `id` ("voice/word-007") was played since the previous check of sounds;
    // otherwise says what was.
    void ExpectSound(std::string_view id);
    // Runs frames until the clip `id` has been played since the previous check, at most `seconds`.
    void WaitForSound(std::string_view id, double seconds = kWaitSeconds);

    Object* Find(std::string_view name);
    // What the named object shows: an input field's text, else its label's; nothing if it has
    // neither or does not exist.
    std::optional<std::string> TextOf(std::string_view name);
    Engine& engine() { return engine_; }

  private:
    Vec2 ToScreen(Vec2 design) const;
    // The object `step` presses by its name or label, checked to take the press at its centre;
    // `missing` says why when nothing was found.
    Object& Pressed(const std::string& step, Object* found, const std::string& missing);
    void DragOnto(const std::string& step, Object& from, std::string_view target);
    bool HeardSinceLastCheck(std::string_view id);

    Engine& engine_;
    size_t heard_ = 0;  // the sounds that an earlier check has looked at
};

}  // namespace wr
