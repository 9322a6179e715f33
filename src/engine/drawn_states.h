#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace wr {

// Shows an object's Animator parameters, so "isClosed", "isGold", "NumCorrect", "Start" or
// "isIdle" need no drawing class per object. Put it beside an Image and an Animator:
//   DrawnStates& d = chest.Add<DrawnStates>();
//   d.states = {{"isGold", 1, "TreasureChestGold"}, {"isClosed", 1, "TreasureChestClosed"},
//               {"", 0, "TreasureChestOpen"}};
// Every frame the first state that holds gives the Image its picture; as a state begins, its
// tween starts, and it is stopped when the state ends. A change of a parameter in `changes`
// plays that tween with the new value (the value the object opens with plays none); a trigger
// in `triggers` is taken and plays its one-shot.
class DrawnStates final : public Behaviour {
  public:
    struct State {
        std::string parameter;  // a bool or int parameter; "" always holds (the default, last)
        int value = 1;          // holds while the parameter has this value (a bool is 1 or 0)
        std::string picture;    // "" leaves the picture as it is
        std::function<Task(Object&)> tween = nullptr;  // may run for as long as the state holds
    };
    struct Change {
        std::string parameter;
        std::function<Task(Object&, int value)> tween;
    };
    struct Trigger {
        std::string trigger;
        std::function<void(Object&)> oneShot;  // starts a tween, plays a ParticleBurst...
    };
    std::vector<State> states;
    std::vector<Change> changes;
    std::vector<Trigger> triggers;

    // The state shown now (an index into `states`), -1 for none.
    int current() const { return current_; }
    void Update() override;

  private:
    void Enter(int state);

    int current_ = -1;
    uint64_t stateTween_ = 0;
    bool seen_ = false;
    std::vector<int> lastValues_;
    std::vector<uint64_t> changeTweens_;
};

}  // namespace wr
