#pragma once
// The play timer: counts how long the game runs, whatever screen is shown, and hands that time to
// the current player's play time; and the hunger clock's one question.
#include "engine/behaviour.h"

namespace wr {

class Engine;

class Timer final : public Behaviour {
  public:
    // The one timer of the run; other screens reach it here.
    static Timer* myTimer;

    // Makes a timer object among the objects that outlive screens. The first becomes `myTimer`;
    // one made while a timer runs removes itself at once, so the first screen may call this
    // every time it opens.
    static void Place(Engine& engine);

    // The most one frame adds to the play time.
    static constexpr float kMaxFrameSeconds = 0.25f;

    // Seconds counted since the timer was made, and `time` at the last stop. In double: a float
    // that grows by 1/60 s a frame loses whole seconds within an hour of play.
    double time = 0;
    double stopTime = 0;

    // Adds the play time since the previous stop to the current player's play time.
    void StopTimer();
    // The current player's last-session time becomes now: the next ten minutes of fed fish start.
    void UpdateLastSessionTime();
    // Ten whole minutes or more since the current player's fish were last left fed.
    bool GetIsFishHungry() const;

    void Awake() override;
    void Update() override;
    ~Timer() override;
};

}  // namespace wr
