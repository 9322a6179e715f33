/*
 * Checks the play-time timer against a fake clock, so that hours pass without waiting. Each test
 * begins on screen A of a fresh save with player 1 chosen; that screen places the timer, which the
 * tests then reach through Timer::myTimer. Some tests run whole frames, others advance the clock
 * and call Update themselves to choose the exact length of a frame.
 */
#include "screens/timer.h"

#include <gtest/gtest.h>

#include "menus/menu_fixture.h"

namespace wr {
namespace {

struct TimerTest : MenuFixture {
    void SetUp() override {
        FreshSave();
        gm.SetPlayer(1);
        registry.Add("A", [](Screen& s) { Timer::Place(s.engine()); });
        registry.Add("B", [](Screen&) {});
        Open("A");
    }
};

TEST_F(TimerTest, CountsAllTheTimeTheGameRunsWhateverScreenIsShown) {
    Timer* timer = Timer::myTimer;
    ASSERT_NE(timer, nullptr);
    Seconds(2);
    Open("B");
    Seconds(3);
    Open("A");  // a second timer removes itself
    Frames(1);
    EXPECT_EQ(Timer::myTimer, timer);
    EXPECT_NEAR(timer->time, 5 + 4.0 / 60, 1e-5);  // and the four frames that opened screens
}

TEST_F(TimerTest, StopTimerAddsThePlayTimeSinceThePreviousStop) {
    Seconds(10);
    Timer::myTimer->StopTimer();
    // Read after the first stop, so the ten seconds already added stay out of the difference: 300,
    // not 310.
    const float before = gm.GetTime();
    Seconds(300);
    Timer::myTimer->StopTimer();
    EXPECT_NEAR(gm.GetTime() - before, 300, 1e-3);
    EXPECT_NEAR(Stored(1)->GetTime(), 0, 1e-6);  // saved only with the next save
}

TEST_F(TimerTest, AnHourOfFramesCountsAsAnHour) {
    Timer& timer = *Timer::myTimer;
    const double before = timer.time;
    // 216,000 small steps give rounding errors the chance to add up; together they may reach a
    // hundredth of a second.
    for (int frame = 0; frame < 3600 * 60; ++frame) {
        fake.clock.Advance(1.0 / 60);
        timer.Update();
    }
    EXPECT_NEAR(timer.time - before, 3600, 1e-2);
}

TEST_F(TimerTest, AFrameCountsAtMostAQuarterOfASecond) {
    // The first frame after a laptop's sleep, a stall, and frames of a slow machine.
    Timer& timer = *Timer::myTimer;
    const std::pair<double, double> cases[] = {{3600, 0.25}, {30, 0.25}, {0.25, 0.25}, {0.2, 0.2}};
    for (auto [frame, counted] : cases) {
        const double before = timer.time;
        fake.clock.Advance(frame);
        timer.Update();
        EXPECT_NEAR(timer.time - before, counted, 1e-6) << frame;
    }
}

TEST_F(TimerTest, FishAreHungryTenWholeMinutesAfterTheLastFeeding) {
    Timer& timer = *Timer::myTimer;
    timer.UpdateLastSessionTime();
    fake.clock.AddTicks(9 * DateTime::kTicksPerMinute + 59 * DateTime::kTicksPerSecond);
    EXPECT_FALSE(timer.GetIsFishHungry());
    // 9 min 59 s plus this second makes exactly ten minutes, so the limit itself already counts as
    // hungry.
    fake.clock.AddTicks(DateTime::kTicksPerSecond);
    EXPECT_TRUE(timer.GetIsFishHungry());
    timer.UpdateLastSessionTime();
    EXPECT_FALSE(timer.GetIsFishHungry());
}

}  // namespace
}  // namespace wr
