/*
 * Checks how passing a word list moves a player's list statuses between "locked", "unlocked",
 * "passed" and "review", and which log lines and analytics events go with each move. The tests
 * drive the manager held by the shared fixture and read the outcome back through GetListStatus,
 * the fake log and the fake analytics. Passing list n also unlocks list n + 1, so a test reaches a
 * later list by passing the ones before it. The last test covers a record that stores fewer
 * statuses than there are lists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/core_fixture.h"
#include "core/save_file.h"

namespace wr {
namespace {

using ListProgressionTest = CoreFixture;

TEST_F(ListProgressionTest, PassingAListTheFirstTimeReportsItAndUnlocksTheNext) {
    User& user = Player(1);
    user.playerTime = 125.5f;
    user.playerCoins = 42;
    manager.AddReward(std::make_shared<CommonFish>("Green Fish", 10, 5));

    manager.UnlockNextList(1);
    EXPECT_EQ(manager.GetListStatus(1), "passed");
    EXPECT_EQ(manager.GetListStatus(2), "unlocked");
    EXPECT_EQ(manager.GetListStatus(3), "locked");
    EXPECT_TRUE(fake.log.Contains("List Status: unlocked"));
    EXPECT_TRUE(fake.log.Contains("Word List 1 just passed off!!!!"));
    ASSERT_EQ(fake.analytics.events.size(), 1u);
    const auto& event = fake.analytics.events[0];
    EXPECT_EQ(event.name, "passedList");
    const AnalyticsParameters expected = {{"listNumber", int32_t{1}},
                                          {"totalGameTime", 125.5f},
                                          {"currentNumCoins", int32_t{42}},
                                          {"numOfRewards", int32_t{1}}};
    // The parameters form a sequence, so their order counts: listNumber comes first, and a later
    // test reads it as parameters[0].
    EXPECT_EQ(event.parameters, expected);

    manager.UnlockNextList(1);  // a second time: nothing new
    EXPECT_EQ(fake.analytics.events.size(), 1u);
    EXPECT_TRUE(fake.log.Contains("Word List 1 already passed"));
    EXPECT_EQ(manager.GetListStatus(2), "unlocked");
}

TEST_F(ListProgressionTest, AListInReviewReturnsToPassedWithoutAnEvent) {
    manager.UnlockNextList(1);
    manager.UnlockNextList(2);
    manager.SetListStatus(1, "review");
    ASSERT_EQ(manager.GetListStatus(1), "review");
    // The two passes above have already sent events. Clearing them makes the empty check below
    // speak for the third call alone.
    fake.analytics.events.clear();

    manager.UnlockNextList(1);
    EXPECT_EQ(manager.GetListStatus(1), "passed");
    EXPECT_TRUE(fake.log.Contains("Word List 1 was review status"));
    EXPECT_TRUE(fake.log.Contains("Word List 1 already passed"));
    EXPECT_TRUE(fake.analytics.events.empty());
    EXPECT_EQ(manager.GetListStatus(3), "unlocked");
}

TEST_F(ListProgressionTest, PassingListsInOrderUpToTheLastUnlocksNothingBeyond) {
    for (int32_t n = 1; n <= kListCount; ++n) manager.UnlockNextList(n);
    // An ASSERT, because the loop below indexes events[n - 1]; list 33 reads events[32].
    ASSERT_EQ(fake.analytics.events.size(), 33u);
    for (int32_t n = 1; n <= kListCount; ++n) {
        EXPECT_EQ(manager.GetListStatus(n), "passed") << n;
        EXPECT_EQ(fake.analytics.events[n - 1].parameters[0].second, AnalyticsValue{n});
    }
}

TEST_F(ListProgressionTest, GuardedStatusChange) {
    struct Case {
        const char* before;
        const char* newStatus;
        const char* after;
    };
    // A locked list refuses both targets, and "Passed" shows that the status text is matched by
    // exact case.
    const Case cases[] = {
        {"locked", "passed", "locked"},     {"locked", "review", "locked"},
        {"unlocked", "review", "review"},   {"unlocked", "passed", "passed"},
        {"passed", "review", "review"},     {"review", "passed", "passed"},
        {"passed", "unlocked", "passed"},   {"review", "locked", "review"},
        {"unlocked", "Passed", "unlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.newStatus);
        // A new record for slot 1 keeps the statuses of the previous case out of this one; the
        // slot is then chosen again.
        manager.allUsers->at(0) = std::make_shared<User>(1, fake.platform);
        manager.SetPlayer(1);
        // Reach `before` for list 4 the way the game does.
        const std::string before = c.before;
        if (before != "locked") {
            // Passing list 3 is what leaves list 4 "unlocked".
            for (int32_t n = 1; n <= 3; ++n) manager.UnlockNextList(n);
        }
        if (before == "passed" || before == "review") manager.UnlockNextList(4);
        // This method counts lists from 0, so index 3 is list 4.
        if (before == "review") Player(1).SetListStatusToReview(3);
        ASSERT_EQ(manager.GetListStatus(4), before);
        manager.SetListStatus(4, c.newStatus);
        EXPECT_EQ(manager.GetListStatus(4), c.after);
    }
}

TEST_F(ListProgressionTest, AFileWithFewerListsFailsInsteadOfReadingPastThem) {
    nlohmann::ordered_json save = SaveToJson(PlayerData{manager.allUsers});
    save["allUsers"][0]["playerList"] = {"passed", "passed", "unlocked"};
    manager.allUsers = SaveFromJson(save).allUsers;
    for (const auto& user : *manager.allUsers) user->SetPlatform(fake.platform);
    manager.SetPlayer(1);

    // Every list after list 3 lies beyond the record's statuses.
    EXPECT_THROW(manager.UnlockNextList(3), std::out_of_range);
    EXPECT_THROW(manager.GetListStatus(4), std::out_of_range);
}

}  // namespace
}  // namespace wr
