/*
 * Tests how rewards keep their times, names and places, and how a copy of a reward finds the
 * record stored with the current player. The link between the two is the creation time: a copy
 * with the same creation tick reads from and writes to the stored record, whatever either is
 * called. Without such a record the copy works on its own fields. The tests also count saves,
 * since renaming and moving write the file once while restarting growth does not write it.
 */
#include "core/reward.h"

#include <gtest/gtest.h>

#include "core/core_fixture.h"

namespace wr {
namespace {

using RewardTest = CoreFixture;

TEST_F(RewardTest, ANewRewardTakesItsTimesFromNow) {
    // The fake clock stands still unless a test moves it, so the times taken by the constructors
    // can be compared for equality.
    const DateTime now = fake.clock.Now();
    const PopularFish fish("Clown Fish Egg", 25, 30);
    EXPECT_EQ(fish.GetName(), "Clown Fish Egg");
    EXPECT_EQ(fish.GetCost(), 25);
    EXPECT_EQ(fish.GetUpdateMinutes(), 30);
    EXPECT_EQ(fish.GetCreateDateTime(), now);
    EXPECT_EQ(fish.GetUpdateStartTime(), now);
    EXPECT_EQ(fish.myX, 0);
    EXPECT_EQ(fish.ClassName(), "PopularFish");

    const RewardDecor decor("Castle Build", 80, 60, 300, -120);
    EXPECT_EQ(decor.GetCreateDateTime(), now);
    EXPECT_EQ(decor.GetUpdateStartTime(), now);
    EXPECT_EQ(decor.myX, 300);
    EXPECT_EQ(decor.myY, -120);
}

TEST_F(RewardTest, GivenTimesAndTransfersKeepEachArgumentInItsField) {
    const DateTime dt = DateTime::FromCivil(2026, 2, 1, 8, 0, 0);
    const DateTime ct = DateTime::FromCivil(2026, 1, 31, 23, 59, 59);

    // Here the update start comes before the creation time. The two differ, so swapped arguments
    // would show up in the checks.
    const CommonFish given("Green Fish", 10, 5, dt, ct);
    EXPECT_EQ(given.GetUpdateStartTime(), dt);
    EXPECT_EQ(given.GetCreateDateTime(), ct);
    EXPECT_TRUE(fake.log.Contains("Transfer Info Constructor"));

    UltraRareFish fish;
    fish.TransferInfo("Gold Fish Egg", 90, 120, dt, ct);
    EXPECT_EQ(fish.GetUpdateStartTime(), dt);
    EXPECT_EQ(fish.GetCreateDateTime(), ct);
    EXPECT_EQ(fish.GetCost(), 90);
    EXPECT_EQ(fish.GetUpdateMinutes(), 120);

    RewardDecor decor;
    decor.TransferInfo("Castle", 80, 60, ct, dt, 7, 8);  // creation time first here
    EXPECT_EQ(decor.GetCreateDateTime(), ct);
    EXPECT_EQ(decor.GetUpdateStartTime(), dt);
    EXPECT_EQ(decor.myX, 7);
    EXPECT_EQ(decor.myY, 8);

    // The constructor takes the update start first, the reverse of the decoration's own
    // TransferInfo above.
    const RewardDecor givenDecor("Castle", 80, 60, dt, ct, 1, 2);
    EXPECT_EQ(givenDecor.GetUpdateStartTime(), dt);
    EXPECT_EQ(givenDecor.GetCreateDateTime(), ct);
}

TEST_F(RewardTest, ACopyRenamesItsOwnStoredRecordNotANamesake) {
    auto stored = std::make_shared<CommonFish>("Green Fish Egg", 10, 5);
    // One tick is enough to tell the two records apart, although name, cost and minutes are the
    // same.
    fake.clock.AddTicks(1);
    auto namesake = std::make_shared<CommonFish>("Green Fish Egg", 10, 5);
    // The namesake goes in first, so a search by name would find the wrong record and the test
    // would notice.
    manager.AddReward(namesake);
    manager.AddReward(stored);
    const int saves = Saves();

    CommonFish copy;
    copy.TransferInfo(stored->GetName(), stored->GetCost(), stored->GetUpdateMinutes(),
                      stored->GetUpdateStartTime(), stored->GetCreateDateTime());
    copy.SetName("Green Fish Egg Done");
    // The qualified call reads the record's own field and bypasses the look-up that GetName does
    // on a fish.
    EXPECT_EQ(stored->Reward::GetName(), "Green Fish Egg Done");
    EXPECT_EQ(namesake->Reward::GetName(), "Green Fish Egg");
    EXPECT_EQ(copy.Reward::GetName(), "Green Fish Egg Done");
    EXPECT_EQ(Saves(), saves + 1);

    // Held as a fish, the copy reads the stored name; held as a plain reward, its own.
    stored->rewardName = "Green Fish Hungry";
    EXPECT_EQ(copy.GetName(), "Green Fish Hungry");
    // GetName is chosen by the static type: through a Reward reference the fish version with its
    // look-up is not called.
    const Reward& plain = copy;
    EXPECT_EQ(plain.GetName(), "Green Fish Egg Done");
}

TEST_F(RewardTest, RewardsOfTheSameTickShareOneStoredRecord) {
    auto first = std::make_shared<CommonFish>("Red Fish Egg", 10, 5);
    auto second = std::make_shared<CommonFish>("Blue Fish Egg", 10, 5);
    manager.AddReward(first);
    manager.AddReward(second);
    second->SetName("Blue Fish");  // finds the first record of that tick
    EXPECT_EQ(first->Reward::GetName(), "Blue Fish");
    // The second reward's own name changes too, because SetName writes both the object it is
    // called on and the record it finds.
    EXPECT_EQ(second->Reward::GetName(), "Blue Fish");
    EXPECT_EQ(second->GetName(), "Blue Fish");
}

TEST_F(RewardTest, GrowthRestartWritesBothRecordsAndLogsWithoutSaving) {
    auto stored = std::make_shared<RewardDecor>("Castle Build", 80, 60, 0, 0);
    manager.AddReward(stored);
    const int saves = Saves();
    // The copy takes over the creation time, and that alone ties it to the stored record.
    RewardDecor copy = *stored;
    const DateTime ust = DateTime::FromCivil(2026, 1, 5, 9, 30, 0);
    copy.SetUpdateStartTime(ust, copy.GetCreateDateTime());
    EXPECT_EQ(stored->GetUpdateStartTime(), ust);
    EXPECT_EQ(copy.GetUpdateStartTime(), ust);
    EXPECT_TRUE(
        fake.log.Contains("REWARD SETUPDATESTARTTIME ust: 2026-01-05 09:30:00.0000000 cd: "
                          "2026-01-05 09:00:00.0000000"));
    EXPECT_EQ(Saves(), saves);
}

TEST_F(RewardTest, ADecorationCopyReadsAndMovesItsStoredRecord) {
    auto stored = std::make_shared<RewardDecor>("Castle", 80, 60, 10, 20);
    manager.AddReward(stored);
    RewardDecor copy = *stored;
    // Changed in the stored record only, so the getters below can return these values only by
    // looking that record up.
    stored->myX = 11;
    stored->rewardName = "Castle Build Done";
    EXPECT_EQ(copy.GetMyX(), 11);
    EXPECT_EQ(copy.GetName(), "Castle Build Done");
    EXPECT_TRUE(fake.log.Contains("Reward was NOT null"));

    const int saves = Saves();
    copy.SetPlace(-300, 150);
    EXPECT_EQ(stored->GetMyX(), -300);
    EXPECT_EQ(stored->GetMyY(), 150);
    EXPECT_EQ(copy.myY, 150);
    EXPECT_EQ(Saves(), saves + 1);  // a move is one change
    // GetReward answers with the object itself, even though a stored record exists.
    EXPECT_EQ(copy.GetReward(), &copy);
}

TEST_F(RewardTest, WithoutAStoredRecordACopyUsesItsOwnValues) {
    RewardDecor lone("Rock", 5, 0, 4, 6);
    EXPECT_EQ(lone.GetMyX(), 4);
    EXPECT_EQ(lone.GetName(), "Rock");
    // Drops the lines logged by the getters above, so the checks below concern SetPlace and the
    // getter after it.
    fake.log.Clear();
    lone.SetPlace(4, 9);
    EXPECT_EQ(lone.GetMyY(), 9);
    EXPECT_TRUE(fake.log.Contains("No Reward Found!"));
    EXPECT_FALSE(fake.log.Contains("Reward was NOT null"));
    // Moving a decoration that has no stored record must not add one.
    EXPECT_EQ(Player(1).GetRewardSize(), 0);

    LegendaryFish fish("Dragon Fish Egg", 500, 240);
    fish.SetName("Dragon Fish Egg Done");
    EXPECT_EQ(fish.GetName(), "Dragon Fish Egg Done");
}

}  // namespace
}  // namespace wr
