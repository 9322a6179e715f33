/*
 * Polls the object's Animator and turns its parameters into a picture, tweens and one-shots.
 * Update finds the first state that holds and lets Enter swap the state's tween, then compares the
 * watched parameters with the values it saw last, then takes the triggers. Without an Animator it
 * does nothing.
 */
#include "engine/drawn_states.h"

#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

void DrawnStates::Update() {
    Animator* animator = object().Get<Animator>();
    if (!animator) return;
    int holding = -1;
    for (size_t i = 0; i < states.size() && holding < 0; ++i)
        if (states[i].parameter.empty() || animator->Value(states[i].parameter) == states[i].value)
            holding = int(i);
    if (holding != current_) Enter(holding);
    if (holding >= 0 && !states[holding].picture.empty())
        if (Image* image = object().Get<Image>()) image->sprite = states[holding].picture;

    lastValues_.resize(changes.size());
    changeTweens_.resize(changes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        const int value = animator->Value(changes[i].parameter);
        // The first pass only stores the values. Later a change from 2 to 3 stops this entry's
        // earlier tween and starts one with 3.
        if (seen_ && value != lastValues_[i] && changes[i].tween) {
            screen().tasks().Stop(changeTweens_[i]);
            changeTweens_[i] = StartTask(changes[i].tween(object(), value));
        }
        lastValues_[i] = value;
    }
    seen_ = true;

    // The trigger is consumed first, so it is used up even when it has no one-shot.
    for (const Trigger& t : triggers)
        if (animator->ConsumeTrigger(t.trigger) && t.oneShot) t.oneShot(object());
}

void DrawnStates::Enter(int state) {
    screen().tasks().Stop(stateTween_);
    stateTween_ = 0;
    current_ = state;
    if (state >= 0 && states[state].tween) stateTween_ = StartTask(states[state].tween(object()));
}

}  // namespace wr
