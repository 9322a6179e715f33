#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace wr {

class Engine;
class Object;

// Plays the game from outside, as a child's finger would: taps and drags by object name, the
// Back key, typing, waiting. The program's --script and the test harness both drive through it.
class Driver {
  public:
    explicit Driver(Engine& engine) : engine_(engine) {}
    virtual ~Driver() = default;

    // One whole frame: the clock moves on, the engine runs (and the window is drawn, if any).
    virtual void RunFrame() = 0;
    virtual bool Screenshot(const std::string& pngPath) = 0;
    // Moves the local date-time, as changing the device's clock would.
    virtual void MoveClock(double minutes) = 0;
    // The next whole number the game draws at random is `value` (queued in order), so a script
    // can answer a random question; once the queue is empty, draws are random again.
    virtual void QueueRandom(int value) = 0;
    // Whether the game has asked to quit (the stop question's Yes); a script run ends there.
    virtual bool QuitRequested() = 0;

    void Frames(int count);
    // Runs frames until `seconds` of game time have passed.
    void Wait(double seconds);
    // Press and release on the centre of the named active object; false if there is none.
    bool Tap(std::string_view name);
    void TapAt(Vec2 design);
    // Taps the first active object whose label reads `text` (a press on a button's label goes to
    // the button); false if there is none.
    bool TapText(std::string_view text);
    // Presses the centre of the named object, keeps the finger down while `seconds` of frames
    // run, then lets go; false if there is no such object.
    bool Hold(std::string_view name, double seconds);
    // Presses the named object, moves the pointer to a design-canvas point over a few frames and
    // lets go there; false if there is no such object.
    bool Drag(std::string_view name, Vec2 design);
    void Back();
    // Types into the field that has the focus.
    void Type(std::string_view text);

    Object* Find(std::string_view name);
    // What the named object shows: an input field's text, else its label's; nothing if it has
    // neither or does not exist.
    std::optional<std::string> TextOf(std::string_view name);
    Engine& engine() { return engine_; }

  private:
    Vec2 ToScreen(Vec2 design) const;
    Engine& engine_;
};

}  // namespace wr
