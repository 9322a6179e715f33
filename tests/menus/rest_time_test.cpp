#include "menus/rest_time.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "engine/harness.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"
#include "menus/menu_screens.h"
#include "screens/timer.h"

namespace wr {
namespace {

// Two screens a child plays on and the main menu, each with its DailyPlay as the game's
// registry gives it, and the rest screen; slot 1 current.
class RestTimeTest : public ::testing::Test {
  protected:
    RestTimeTest() {
        GameManager::ResetClassWide();
        manager.Awake();
        manager.MakeNewUsers();
        manager.SetPlayer(1);
    }
    ~RestTimeTest() override { GameManager::ResetClassWide(); }

    static void RegisterScreens(ScreenRegistry& registry) {
        for (const char* name : {"PlayerHome", "FlashCards", "Home"})
            registry.Add(name, [](Screen& s) { DailyPlay::Place(s); });
        registry.Add("RestTime", [](Screen& s) {
            BuildRestTime(s);
            DailyPlay::Place(s);
        });
    }
    ProgressRecord& progress() { return manager.progress; }
    // Today's play of slot 1 set to `minutes`, as if played earlier today.
    void PlayedToday(double minutes) { progress().Today(1).secondsPlayed = minutes * 60; }

    Harness h{RegisterScreens};
    GameManager manager{h.platform()};
};

TEST_F(RestTimeTest, PlayOnAPlayersScreensCountsAndTheMenusDoNot) {
    h.Open("PlayerHome");
    h.Wait(90);
    h.Open("Home");
    h.Wait(60);
    EXPECT_NEAR(progress().SecondsToday(1), 90, 0.1);
    EXPECT_FALSE(progress().LimitReached(1));
    // What was counted is in the file once the screen has changed.
    EXPECT_NEAR(ProgressRecord(h.platform()).SecondsToday(1), 90, 0.1);
}

TEST_F(RestTimeTest, CoinsThatComeInWhilePlayingAreEarnedAndPaymentsTakeNothingBack) {
    h.Open("FlashCards");
    h.Frames(1);
    manager.SetCoins(4);
    h.Frames(1);
    manager.SetCoins(-3);
    h.Frames(1);
    manager.SetCoins(2);
    h.Frames(1);
    EXPECT_EQ(progress().Today(1).coinsEarned, 6);
    h.Open("Home");
    h.Frames(1);
    manager.SetCoins(20);  // a gift, on a screen that is not play
    h.Frames(1);
    EXPECT_EQ(progress().Today(1).coinsEarned, 6);
}

TEST_F(RestTimeTest, AtTheLimitTheScreenInHandGoesOnThreeMinutesAtMostThenRests) {
    progress().SetDailyLimit(1, 15);
    PlayedToday(14.5);
    h.Open("FlashCards");
    h.Wait(30 + 170);
    EXPECT_EQ(h.engine().screenName(), "FlashCards");
    manager.ChangeCoins(3);  // earned in the last moments, not yet saved
    h.Wait(11);
    EXPECT_EQ(h.engine().screenName(), "RestTime");
    EXPECT_TRUE(h.audio.WasPlayed(menu_clips::kTimeToRest));
    EXPECT_EQ(h.TextOf("RestTimeText"), "Time to rest! Your fish will wait for you.");
    // The coins are in the save, and the day in its file.
    GameManager reader(h.platform());
    reader.Load();
    EXPECT_EQ(reader.allUsers->at(0)->playerCoins, 3);
    EXPECT_GE(ProgressRecord(h.platform()).SecondsToday(1), 15 * 60);
}

TEST_F(RestTimeTest, AtTheLimitTheNextScreenIsTheRest) {
    progress().SetDailyLimit(1, 15);
    PlayedToday(14.9);
    h.Open("PlayerHome");
    h.Wait(10);
    EXPECT_EQ(h.engine().screenName(), "PlayerHome");
    h.Open("FlashCards");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "RestTime");
    EXPECT_NE(
        std::find(h.log.lines.begin(), h.log.lines.end(), "Daily play limit reached: time to rest"),
        h.log.lines.end());
}

TEST_F(RestTimeTest, ARestingPlayerPlaysAgainTheNextDayOrOnceTheLimitIsRaised) {
    progress().SetDailyLimit(1, 30);
    PlayedToday(30);
    h.Open("PlayerHome");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "RestTime");
    // Only the main menu leads away.
    h.Tap("Home");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "Home");

    manager.SetPlayer(2);  // another player has no limit
    h.Open("PlayerHome");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "PlayerHome");

    manager.SetPlayer(1);
    progress().SetDailyLimit(1, 45);
    h.Open("PlayerHome");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "PlayerHome");

    progress().SetDailyLimit(1, 15);
    h.Open("FlashCards");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "RestTime");
    h.MoveClock(24 * 60);
    h.Open("FlashCards");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "FlashCards");
}

}  // namespace
}  // namespace wr
