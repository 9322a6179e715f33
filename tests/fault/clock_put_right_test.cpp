// The device clock a day or a year ahead while an egg is bought, a chest emptied and the fish
// fed, then put right: the tank goes on from the moment the clock is right again.
#include <gtest/gtest.h>

#include <memory>

#include "aquarium/aquarium.h"
#include "aquarium/catalogue.h"
#include "aquarium/countdown.h"
#include "fault_fixture.h"

namespace wr {
namespace {

struct ClockPutRightTest : FaultFixture {
    int64_t MinutesLeft(const Reward& r) {
        const TimeLeft left = TimeLeftOf(r, clock.Now());
        return left.hours * 60 + left.minutes;
    }
    // A child back from the main menu to the players, choosing player 1.
    void BackToPlayerOne() {
        Open("Home");
        ASSERT_TRUE(Tap("PlayButton"));
        ASSERT_TRUE(Tap("CheckMemorySlot1"));
    }
};

TEST_F(ClockPutRightTest, EggsChestsAndHungryFishGoOnOnceTheClockIsRight) {
    for (const int64_t days : {1, 366}) {
        SCOPED_TRACE(days);
        Player([](Json& user) {
            user["playerCoins"] = 500;
            user["playerList"][0] = "passed";
        });
        const DateTime right = clock.Now();
        clock.AddTicks(days * DateTime::kTicksPerDay);
        Open("Aquarium");
        Aquarium::a->Buy(*EntryNamed("BuyCommonFish"));
        const std::shared_ptr<Reward> egg = gm.GetPlayer()->GetRewards().back();
        // A chest as its payout leaves it: next turn an hour ahead of the clock.
        auto emptied = std::make_shared<RewardDecor>("Daily Treasure Chest", 60, 120, 0, 0);
        emptied->updateStartTime = clock.Now().AddMinutes(60);
        gm.Buy(0, emptied);
        Timer::myTimer->UpdateLastSessionTime();  // every fish fed

        clock.SetNow(right);
        // One emptied now, with the clock right: its hour ahead is kept.
        auto emptiedNow = std::make_shared<RewardDecor>("Daily Treasure Chest", 60, 120, 0, 0);
        emptiedNow->updateStartTime = clock.Now().AddMinutes(60);
        gm.Buy(0, emptiedNow);
        BackToPlayerOne();
        EXPECT_NEAR(MinutesLeft(*egg), egg->GetUpdateMinutes(), 1);
        EXPECT_NEAR(MinutesLeft(*emptied), 120, 1);
        EXPECT_NEAR(MinutesLeft(*emptiedNow), 180, 1);
        clock.AddTicks(10 * DateTime::kTicksPerMinute);
        EXPECT_TRUE(Timer::myTimer->GetIsFishHungry());

        // And so it is saved.
        GameManager reader(engine.platform());
        reader.Load();
        const auto& stored = reader.allUsers->at(0)->GetRewards();
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[0]->updateStartTime, egg->updateStartTime);
        EXPECT_EQ(stored[1]->updateStartTime, emptied->updateStartTime);
        EXPECT_EQ(stored[2]->updateStartTime, emptiedNow->updateStartTime);
        EXPECT_EQ(Faults(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace wr
