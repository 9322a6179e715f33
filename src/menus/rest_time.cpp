/*
 * Adds the current player's play time and earned coins to the day's record, and sends the player
 * to a rest screen at the daily limit. Start notes where the play timer and the coins stand, and
 * Update adds what has changed since the frame before. Update, Write and Rest all work on the slot
 * that Start chose; while it is 0, Update counts nothing. Rest loads the screen that BuildRestTime
 * lays out, where the button and the Back key both leave through RestTime::Home.
 */
#include "menus/rest_time.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"
#include "menus/parent_portal_progress.h"
#include "screens/timer.h"

namespace wr {

void DailyPlay::Place(Screen& screen) {
    Engine& engine = screen.engine();
    if (!Timer::myTimer) Timer::Place(engine);
    // Before the screen's first words.
    if (GameManager* gm = GameManager::gm)
        engine.audio().SetVolume(VolumeLevel(gm->progress.voiceVolume()),
                                 VolumeLevel(gm->progress.effectsVolume()));
    screen.Create("DailyPlay").Add<DailyPlay>();
}

bool DailyPlay::IsPlayScreen(std::string_view name) {
    // A name that is not listed counts as play, so a new screen is timed and limited unless it is
    // added here. "RestTime" has to stay in the list: Start would otherwise find the limit reached
    // there and load the same screen again.
    constexpr std::array<std::string_view, 10> kNotPlay = {"QuillfenPage",
                                                           "LandingPage",
                                                           "Home",
                                                           "SelectAUser",
                                                           "EnterName",
                                                           "ParentPortalSelectUser",
                                                           "EngineDemo",
                                                           "ParentPortalWordLists",
                                                           "ParentPortalProgress",
                                                           "RestTime"};
    return std::find(kNotPlay.begin(), kNotPlay.end(), name) == kNotPlay.end();
}

void DailyPlay::Start() {
    GameManager* gm = GameManager::gm;
    if (!gm) return;
    ProgressRecord& progress = gm->progress;
    // What the screen before counted is written as this one opens.
    progress.SaveIfChanged();
    // Returning here leaves slot_ at 0, which switches Update off for this screen.
    if (!gm->GetPlayer() || !IsPlayScreen(screen().name())) return;
    slot_ = gm->GetPlayer()->GetSlot();
    timerAt_ = Timer::myTimer ? Timer::myTimer->time : 0;
    coinsAt_ = gm->GetCoins();
    // There is no grace here: a player already at the limit rests as soon as a play screen opens.
    if (progress.LimitReached(slot_)) Rest();
}

void DailyPlay::Update() {
    GameManager* gm = GameManager::gm;
    if (slot_ == 0 || resting_ || !gm || !gm->GetPlayer() || !Timer::myTimer) return;
    ProgressRecord& progress = gm->progress;
    // A timer that went back, say from 50 to 0, counts as no play, and the next frame measures
    // from the new reading.
    const double played = std::max(0.0, Timer::myTimer->time - timerAt_);
    timerAt_ = Timer::myTimer->time;
    const int32_t coins = gm->GetCoins();
    if (played > 0 || coins > coinsAt_) {
        ProgressDay& today = progress.Today(slot_);
        today.secondsPlayed += played;
        // Spending is not subtracted. Coins going 10, 4, 6 add 0 and then 2, because coinsAt_
        // follows the count down as well as up.
        today.coinsEarned += std::max(0, coins - coinsAt_);
    }
    coinsAt_ = coins;
    if ((sinceWrite_ += played) >= kWriteSeconds) Write();
    if (!progress.LimitReached(slot_)) return;
    // The grace shrinks only in frames where the limit is reached, and by play time, so it holds
    // while the timer stands still.
    if ((graceLeft_ -= played) <= 0) Rest();
}

// Both totals are counted afresh from zero, so repeated writes do not count a word or list twice.
// The caller must have made sure that gm exists and slot_ is set.
void DailyPlay::Write() {
    sinceWrite_ = 0;
    GameManager& gm = *GameManager::gm;
    ProgressDay& today = gm.progress.Today(slot_);
    today.wordsKnown = 0;
    for (int32_t i = 0; i < kWordCount; ++i) today.wordsKnown += gm.GetWordStatus(i) > 2;
    today.listsPassed = 0;
    for (int32_t n = 1; n <= kListCount; ++n) {
        const std::string status = gm.GetListStatus(n);
        today.listsPassed += status == "passed" || status == "review";
    }
    gm.progress.Save();
}

void DailyPlay::Rest() {
    // Set first, so that an Update arriving before the screen changes returns early instead of
    // resting again.
    resting_ = true;
    log().Line("Daily play limit reached: time to rest");
    if (Timer::myTimer) Timer::myTimer->StopTimer();
    GameManager::gm->Save();
    Write();
    engine().LoadScreen("RestTime");
}

void RestTime::Start() {
    engine().audio().Play(menu_clips::kTimeToRest);
}

void RestTime::Update() {
    if (input().backPressed()) Home();
}

void RestTime::Home() {
    engine().LoadScreen("Home");
}

namespace {

// The fish rises and sinks slowly as it sleeps.
Task Breathe(Object& fish) {
    // Each co_await suspends the task until the move ends, so the endless loop does not block the
    // game. One breath takes 5 seconds.
    for (;;) {
        co_await MoveTo(fish, {0, 150, 0}, 2.5);
        co_await MoveTo(fish, {0, 120, 0}, 2.5);
    }
}

}  // namespace

void BuildRestTime(Screen& s) {
    using namespace widgets;
    Background(s, "WaterBackground");
    RestTime& rest = s.Create("RestTime").Add<RestTime>();
    Object& fish = s.Create("RestingFish");
    // This is the low point of Breathe, so its first move starts without a jump.
    fish.localPosition = {0, 120, 0};
    fish.size = {360, 360};
    fish.Add<Image>("GreenFish");
    fish.StartTask(Breathe(fish));
    Label(s, {.name = "RestingFishSleeps",
              .at = {250, 330},
              .size = {300, 140},
              .text = "z z z",
              .fontSize = 90,
              .color = kWhite,
              .bold = true});
    Label(s, {.name = "RestTimeText",
              .at = {0, -200},
              .size = {1640, 280},
              .text = "Time to rest! Your fish will wait for you.",
              .fontSize = 90,
              .color = kWhite,
              .bold = true,
              .banner = kTitleBanner});
    CornerButton(s,
                 {.name = "Home",
                  .color = kSand,
                  .picture = std::string(kMainMenuPicture),
                  .onClick = [rest = Ref(&rest)] { rest->Home(); }},
                 Corner::TopLeft);
}

}  // namespace wr
