/*
 * Sums frame time in the one timer that holds `myTimer` and passes it to the current player
 * through the game manager, which must exist by then.
 */
#include "aquarium/timer.h"

#include "core/game_manager.h"
#include "engine/engine.h"

namespace wr {

Timer* Timer::myTimer = nullptr;

void Timer::Place(Engine& engine) {
    engine.persistent().Create("Timer").Add<Timer>();
}

void Timer::Awake() {
    time = 0;
    if (myTimer == nullptr)
        myTimer = this;
    else if (myTimer != this)
        object().Destroy();
}

Timer::~Timer() {
    // A duplicate removing itself must not clear the pointer to the running timer.
    if (myTimer == this) myTimer = nullptr;
}

void Timer::Update() {
    if (myTimer == this) time += engine().clock().FrameSeconds();
}

void Timer::StopTimer() {
    GameManager::gm->AddTime(static_cast<float>(time - stopTime));
    stopTime = time;
}

void Timer::UpdateLastSessionTime() {
    GameManager::gm->SetDateTimeOfLastSession();
}

bool Timer::GetIsFishHungry() const {
    return GameManager::gm->GetMinutesSinceLastSession() >= 10;
}

}  // namespace wr
