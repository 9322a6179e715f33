#include "screens/timer.h"

#include <algorithm>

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
    if (myTimer == this) myTimer = nullptr;
}

void Timer::Update() {
    // A frame longer than that is time nobody played: a laptop waking from sleep, a tab shown
    // again, a stalled machine.
    if (myTimer == this) time += std::min(engine().clock().FrameSeconds(), kMaxFrameSeconds);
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
