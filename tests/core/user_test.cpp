/*
 * Checks a player's record: name, coins, play time, session clock, practice list, word queue and
 * rewards. A test builds a User on the fixture's fake platform or takes Player(1), the same record
 * that the fixture's manager changes, so a value set through one can be read through the other.
 * The tests move the fake clock by hand, read the fake log and count saves with Saves(). Word
 * index -1 stands for no word in both the practice list and the queue.
 */
#include "core/user.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/core_fixture.h"

namespace wr {
namespace {

using UserTest = CoreFixture;

TEST_F(UserTest, ANewRecordStartsEmptyWithListOneOpen) {
    User user(2, fake.platform);
    EXPECT_EQ(user.GetSlot(), 2);
    EXPECT_EQ(user.GetName(), "Empty");
    EXPECT_EQ(user.GetCoins(), 0);
    EXPECT_EQ(user.GetEnergy(), 0);
    EXPECT_EQ(user.GetTime(), 0.0f);
    EXPECT_FALSE(user.GetReviewMode());
    EXPECT_EQ(user.GetReviewModeCount(), 0);
    EXPECT_EQ(user.GetRewardSize(), 0);
    EXPECT_EQ(user.GetNewestReward(), nullptr);
    EXPECT_EQ(user.GetPriorityCount(), 0);
    EXPECT_EQ(user.GetPracticeWords(), std::vector<int32_t>(5, -1));
    for (int32_t i = 0; i < kWordCount; ++i) ASSERT_EQ(user.GetWordStatus(i), -1) << i;
    EXPECT_EQ(user.GetListStatus(1), "unlocked");
    for (int32_t n = 2; n <= kListCount; ++n) ASSERT_EQ(user.GetListStatus(n), "locked") << n;
    EXPECT_EQ(user.GetMinutesSinceLastSession(), 0);  // last session: the time of construction
    EXPECT_TRUE(fake.log.Contains("User Constructor for 2"));
    EXPECT_TRUE(fake.log.Contains("Constructor name: Empty"));
    EXPECT_FALSE(fake.log.Contains("Player Practice Words Null"));
}

// GetName is more than a read: on an empty name it stores the placeholder and returns it. The
// missing check therefore has to come before the read to see true and after it to see false.
TEST_F(UserTest, AnEmptyNameReadsAndStaysEmpty) {
    User user(1, fake.platform);
    user.SetName("");
    EXPECT_TRUE(user.IsNameMissing());
    EXPECT_EQ(user.GetName(), "Empty");
    EXPECT_FALSE(user.IsNameMissing());
}

TEST_F(UserTest, TimeSinceLastSession) {
    struct Case {
        const char* what;
        DateTime last, now;
        // Whole minutes, cut toward zero: 9 min 59 s is 9, and a clock set back by 10 min 30 s
        // gives -10, where rounding down would give -11.
        int32_t minutes;
        double hours;
    };
    const Case cases[] = {
        {"10 min 30 s", DateTime::FromCivil(2026, 3, 1, 9, 0, 0),
         DateTime::FromCivil(2026, 3, 1, 9, 10, 30), 10, 10.5 / 60},
        {"9 min 59 s", DateTime::FromCivil(2026, 3, 1, 9, 0, 0),
         DateTime::FromCivil(2026, 3, 1, 9, 9, 59), 9, (9 * 60 + 59) / 3600.0},
        {"1 h 30 min", DateTime::FromCivil(2026, 3, 1, 9, 0, 0),
         DateTime::FromCivil(2026, 3, 1, 10, 30, 0), 90, 1.5},
        {"across midnight and a month end", DateTime::FromCivil(2026, 1, 31, 23, 55, 0),
         DateTime::FromCivil(2026, 2, 1, 0, 5, 0), 10, 10 / 60.0},
        {"across a leap day", DateTime::FromCivil(2028, 2, 28, 12, 0, 0),
         DateTime::FromCivil(2028, 3, 1, 12, 0, 0), 2 * 24 * 60, 48},
        {"clock set back 10 min 30 s", DateTime::FromCivil(2026, 3, 1, 9, 10, 30),
         DateTime::FromCivil(2026, 3, 1, 9, 0, 0), -10, -10.5 / 60},
        {"clock set back 20 s", DateTime::FromCivil(2026, 3, 1, 9, 0, 20),
         DateTime::FromCivil(2026, 3, 1, 9, 0, 0), 0, -20 / 3600.0},
    };
    User& user = Player(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session stamp is taken from the clock, so the clock must stand at the start time
        // before the manager sets it and move to the end time afterwards.
        fake.clock.SetNow(c.last);
        manager.SetDateTimeOfLastSession();
        fake.clock.SetNow(c.now);
        EXPECT_EQ(user.GetMinutesSinceLastSession(), c.minutes);
        EXPECT_DOUBLE_EQ(manager.GetMinutesSinceLastSession(), c.minutes);
        EXPECT_NEAR(manager.GetHoursSinceLastSession(), c.hours, 1e-12);
        EXPECT_TRUE(fake.log.Contains("Minutes: " + std::to_string(c.minutes)));
    }
}

TEST_F(UserTest, ReviewModeLogsItsValue) {
    manager.SetReviewMode(true);
    EXPECT_TRUE(manager.GetReviewMode());
    EXPECT_TRUE(fake.log.Contains("User set review mode to True"));
    EXPECT_TRUE(fake.log.Contains("User get review mode:True"));
    Player(1).ResetPlayerReviewMode();
    EXPECT_FALSE(manager.GetReviewMode());
    EXPECT_TRUE(fake.log.Contains("User get review mode:False"));
}

TEST_F(UserTest, PracticeWordsAndPlayTime) {
    manager.SetPracticeWord(3, 120);
    EXPECT_EQ(manager.GetPracticeWord(3), 120);
    Player(1).SetPracticeWords(1, 2, 3, 4, 5);
    EXPECT_EQ(Player(1).GetPracticeWords(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    manager.AddTime(1.5f);
    manager.AddTime(2.25f);
    EXPECT_FLOAT_EQ(manager.GetTime(), 3.75f);
    manager.AddTwentyCoins();
    EXPECT_EQ(manager.GetCoins(), 20);
    // None of the changes above saves by itself, unlike adding or removing a reward.
    EXPECT_EQ(Saves(), 0);
}

TEST_F(UserTest, PracticeWordsAreAddedOnceAndRemovedWithTheRestMovingUp) {
    const struct {
        const char* what;
        // Words fill the five places from the front, and -1 marks a free one.
        std::vector<int32_t> before;
        // Places to remove count from 1: taking place 2 out of {12, 40, 7} drops 40, moves 7 up
        // and frees the last place in use.
        int32_t add, remove;  // a word index to add, or else a place to remove
        std::vector<int32_t> after;
    } cases[] = {
        {"the first", {-1, -1, -1, -1, -1}, 12, 0, {12, -1, -1, -1, -1}},
        {"a word already there", {12, 40, -1, -1, -1}, 40, 0, {12, 40, -1, -1, -1}},
        {"a new word", {12, 40, -1, -1, -1}, 7, 0, {12, 40, 7, -1, -1}},
        {"a full list", {1, 2, 3, 4, 5}, 9, 0, {1, 2, 3, 4, 5}},
        {"place 2", {12, 40, 7, -1, -1}, -1, 2, {12, 7, -1, -1, -1}},
        {"place 5 of five", {1, 2, 3, 4, 5}, -1, 5, {1, 2, 3, 4, -1}},
        {"place 1 of five", {1, 2, 3, 4, 5}, -1, 1, {2, 3, 4, 5, -1}},
    };
    for (const auto& c : cases) {
        User& player = Player(1);
        const auto& b = c.before;
        player.SetPracticeWords(b[0], b[1], b[2], b[3], b[4]);
        // The full-list message of an earlier case would otherwise still be in the log when later
        // cases check that it is absent.
        fake.log.Clear();
        const bool full = b[4] != -1;
        // A true result does not mean the list changed: adding 40 to {12, 40} returns true and
        // leaves it as it was, while offering 9 to the full {1, 2, 3, 4, 5} returns false.
        if (c.add >= 0)
            EXPECT_EQ(player.AddPracticeWord(c.add), !full) << c.what;
        else
            player.RemovePracticeWord(c.remove);
        EXPECT_EQ(player.GetPracticeWords(), c.after) << c.what;
        EXPECT_EQ(fake.log.Contains("Practice List is Full"), full && c.add >= 0) << c.what;
    }
}

TEST_F(UserTest, AddedCoinsStopAtTheEndsOf32Bits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    User& user = Player(1);
    // 5 below the top plus 20 would pass the limit by 15 and overflow, so the sum must be held at
    // kMax.
    user.playerCoins = kMax - 5;  // where earning stops (the coin change caps there)
    manager.AddTwentyCoins();
    EXPECT_EQ(manager.GetCoins(), kMax);
    user.playerCoins = kMin + 5;
    user.AddCoins(-20);
    EXPECT_EQ(user.GetCoins(), kMin);
    user.playerCoins = 10;  // unchecked otherwise: coins may go below zero
    user.AddCoins(-20);
    EXPECT_EQ(user.GetCoins(), -10);
}

TEST_F(UserTest, QueueEntriesComeInAtTheFrontOnceAndSortOnEveryDecrease) {
    // [A 15, B 3, C 1] with A = 100, B = 200, C = 300, built as the queue would hold them.
    User& user = Player(1);
    // Each new word goes to the front with priority 15, so adding 300, 200, 100 gives the order
    // 100, 200, 300.
    for (int32_t w : {300, 200, 100}) user.AddWordToPriorityQueue(w);
    for (int k = 0; k < 12; ++k) user.DecreaseWordPriority(200);
    for (int k = 0; k < 14; ++k) user.DecreaseWordPriority(300);
    ASSERT_EQ(user.GetPriorityCount(), 3);

    user.DecreaseWordPriority(300);  // C at 1 leaves
    EXPECT_EQ(user.GetPriorityCount(), 2);
    user.DecreaseWordPriority(200);    // B 3 -> 2
    user.AddWordToPriorityQueue(400);  // D in front
    user.AddWordToPriorityQueue(100);  // already queued: no change
    EXPECT_EQ(user.GetPriorityCount(), 3);
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(0), 400);
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(1), 100);
    user.DecreaseWordPriority(100);  // A 14 stays behind D 15
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(0), 400);
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(1), 100);
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(2), 200);
    // Index 3 equals the count, one past the last entry, and yields -1 rather than a read outside
    // the queue.
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(3), -1);  // at the end
}

// An entry starts at 15 and leaves when it reaches 0, so 14 decreases keep it at 1 and the
// fifteenth removes it.
TEST_F(UserTest, FifteenDecreasesTakeAFreshEntryOut) {
    User& user = Player(1);
    user.AddWordToPriorityQueue(7);
    user.AddWordToPriorityQueue(8);
    for (int k = 0; k < 14; ++k) user.DecreaseWordPriority(7);
    ASSERT_EQ(user.GetPriorityCount(), 2);
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(1), 7);  // priority 1, sorted behind 8
    user.DecreaseWordPriority(7);
    EXPECT_EQ(user.GetPriorityCount(), 1);
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(0), 8);
    user.DecreaseWordPriority(99);  // not queued: nothing changes
    EXPECT_EQ(user.GetPriorityCount(), 1);
}

// An entry for word -1 is queued and counted like others until GetPriorityWordIndexByIndex lands
// on it. That read removes it and returns what has moved into its place, so the order of the
// checks matters.
TEST_F(UserTest, AnEntryForNoWordIsDroppedWhenReached) {
    User& user = Player(1);
    user.AddWordToPriorityQueue(5);
    user.AddWordToPriorityQueue(-1);
    user.AddWordToPriorityQueue(6);  // [6, -1, 5]
    // Place 1 holds -1; it is dropped, 5 moves up from place 2 and is returned, leaving two
    // entries.
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(1), 5);
    EXPECT_EQ(user.GetPriorityCount(), 2);
    user.AddWordToPriorityQueue(-1);  // [-1, 6, 5]
    user.DecreaseWordPriority(5);     // [-1 15, 6 15, 5 14] after the sort
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(2), 5);
    user.DecreaseWordPriority(6);
    user.DecreaseWordPriority(6);  // 6 at 13 goes behind 5 at 14: [-1, 5, 6]
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(0), 5);
    EXPECT_EQ(user.GetPriorityCount(), 2);

    user.AddWordToPriorityQueue(-1);
    for (int k = 0; k < 3; ++k) user.DecreaseWordPriority(-1);  // [5 14, 6 13, -1 12]
    EXPECT_EQ(user.GetPriorityWordIndexByIndex(2), -1);         // the removal left nothing there
    // The count fell from 3 to 2, which shows that the -1 above came with the entry's removal and
    // was not just its word index.
    EXPECT_EQ(user.GetPriorityCount(), 2);
}

// A higher priority compares as less, so an ascending sort puts it first: 9 against 3 gives -1.
// The word index plays no part, as entries 1 and 3 with equal priority give 0.
TEST_F(UserTest, WordEntriesCompareHighestPriorityFirst) {
    const Word high(1, 9), low(2, 3), same(3, 9);
    EXPECT_EQ(high.CompareTo(&low), -1);
    EXPECT_EQ(low.CompareTo(&high), 1);
    EXPECT_EQ(high.CompareTo(&same), 0);
    EXPECT_EQ(high.CompareTo(nullptr), 1);
    Word fresh(4);
    EXPECT_EQ(fresh.GetPriority(), 15);
    EXPECT_EQ(fresh.DecreasePriority(), 14);
}

TEST_F(UserTest, RewardsKeepTheOrderBoughtAndEveryAddSaves) {
    auto first = std::make_shared<CommonFish>("Green Fish Egg", 10, 5);
    // One tick sets the two creation times apart. With equal times the lookup by date below would
    // return the first record instead of the second.
    fake.clock.AddTicks(1);
    auto second = std::make_shared<RewardDecor>("Castle Build", 50, 60, 100, -40);
    manager.AddReward(first);
    manager.AddReward(second);
    EXPECT_EQ(Saves(), 2);
    User& user = Player(1);
    EXPECT_EQ(user.GetRewardSize(), 2);
    EXPECT_EQ(user.GetNewestReward(), second);
    EXPECT_EQ(&user.GetRewards(), &user.GetRewards());  // the list itself, not a copy
    EXPECT_TRUE(fake.log.Contains("User rewards list:Green Fish Egg"));
    EXPECT_TRUE(fake.log.Contains("User rewards list:Castle Build"));

    EXPECT_EQ(user.GetRewardByCreateDate(second->GetCreateDateTime()), second);
    fake.log.Clear();
    EXPECT_EQ(user.GetRewardByCreateDate(DateTime::FromCivil(2020, 1, 1)), nullptr);
    EXPECT_EQ(fake.log.lines, std::vector<std::string>{"No Reward Found!"});

    user.RemoveReward(first);
    EXPECT_EQ(user.GetRewardSize(), 1);
    EXPECT_EQ(Saves(), 3);
}

TEST_F(UserTest, RecordsOfTheSameTickAreFoundByListOrderIgnoringTheKind) {
    auto first = std::make_shared<CommonFish>("Red Fish", 10, 5);
    auto second = std::make_shared<RareFish>("Blue Fish", 30, 5);
    manager.AddReward(first);
    manager.AddReward(second);
    // The clock has not moved between the two records, so both carry the same ticks. The lookup
    // ignores the kind changed on this copy and returns the match that comes first in the list.
    DateTime universal = first->GetCreateDateTime();
    universal.kind = DateTimeKind::Utc;
    EXPECT_EQ(Player(1).GetRewardByCreateDate(universal), first);
}

}  // namespace
}  // namespace wr
