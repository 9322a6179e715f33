/*
 * Exercises the game manager on fake platform services: which manager is the live one, and how
 * coins, word scores, names, the review counter and the mermaid words change. The fixture supplies
 * a live manager with three fresh records and slot 1 chosen. Much of the checking is about saving,
 * since some changes write to disk at once and others stay in memory; Saves() counts the writes.
 * Where a call refuses, the tests also look at the state it leaves behind.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/core_fixture.h"
#include "core/game_error.h"

namespace wr {
namespace {

using GameManagerTest = CoreFixture;

TEST_F(GameManagerTest, ASecondManagerStandsAsideAndTheFirstStays) {
    {
        GameManager second(fake.platform);
        EXPECT_FALSE(second.Awake());
        EXPECT_EQ(GameManager::gm, &manager);
    }
    EXPECT_EQ(GameManager::gm, &manager);  // the second one's end does not clear `gm`
    // Waking the live manager again succeeds and keeps its records and current player.
    EXPECT_TRUE(manager.Awake());
    EXPECT_EQ(manager.GetPlayer(), manager.allUsers->at(0));
}

TEST_F(GameManagerTest, TheLiveManagerClearsGmWhenItEnds) {
    // The fixture's manager is already live and would make this one stand aside, so the class-wide
    // state is cleared first.
    GameManager::ResetClassWide();
    {
        GameManager only(fake.platform);
        ASSERT_TRUE(only.Awake());
        EXPECT_EQ(GameManager::gm, &only);
    }
    EXPECT_EQ(GameManager::gm, nullptr);
}

TEST_F(GameManagerTest, CoinChangeClampsPaymentsAtZeroAndSavesEveryTime) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t coins, addCoin, expected;
    };
    // A payment stops at zero even from a debt: -5 with -1 gives 0, not -6. Earning may end
    // exactly at zero, as -5 with 5 does, and a sum past the largest int32 stays at that largest
    // value.
    const Case cases[] = {{4, -10, 0}, {0, 3, 3},  {10, -10, 0},   {7, -3, 4},
                          {-5, -1, 0}, {-5, 5, 0}, {kMax, 1, kMax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " + " << c.addCoin);
        // Writing the field directly saves nothing, so the one extra save counted below belongs to
        // SetCoins.
        Player(1).playerCoins = c.coins;
        const int saves = Saves();
        manager.SetCoins(c.addCoin);
        EXPECT_EQ(manager.GetCoins(), c.expected);
        EXPECT_EQ(Saves(), saves + 1);
    }
}

TEST_F(GameManagerTest, EarningThatLeavesCoinsBelowZeroFailsWithoutChangeOrSave) {
    Player(1).playerCoins = -5;
    try {
        // -5 + 3 is -2, still below zero, and as this is earning rather than paying it is refused
        // instead of clamped.
        manager.SetCoins(3);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "You don't have enough coins");
    }
    EXPECT_EQ(manager.GetCoins(), -5);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(GameManagerTest, SetPlayerChangesOnlyTheChosenSlot) {
    manager.SetPlayer(2);
    manager.SetCoins(5);
    EXPECT_EQ(Player(1).playerCoins, 0);
    EXPECT_EQ(Player(2).playerCoins, 5);
    EXPECT_EQ(Player(3).playerCoins, 0);
    EXPECT_TRUE(fake.log.Contains("SetPlayer"));

    // No record for the slot: nobody is current, rather than the player chosen before.
    manager.SetPlayer(7);
    EXPECT_EQ(manager.GetPlayer(), nullptr);
    // With the first record gone the list still has a first entry, yet slot 1 finds nobody: the
    // look-up goes by the slot, not by the place in the list.
    manager.allUsers->erase(manager.allUsers->begin());
    manager.SetPlayer(1);
    EXPECT_EQ(manager.GetPlayer(), nullptr);
    manager.allUsers.reset();
    manager.SetPlayer(2);
    EXPECT_EQ(manager.GetPlayer(), nullptr);
}

TEST_F(GameManagerTest, WordScoreStepsStayWithinZeroToFive) {
    struct Case {
        int32_t status, step, expected;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The last two: statuses no game writes, as an edited save file may hold them.
    const Case cases[] = {{-1, -1, -1}, {-1, 1, 0}, {0, -1, 0}, {5, 1, 5},    {4, 1, 5},
                          {3, -1, 2},   {2, 9, 5},  {1, -3, 1}, {kMax, 1, 5}, {kMin, -1, kMin}};
    // The two ends differ. A step past five is cut to five, so 2 with 9 gives 5, but a step that
    // would end below zero is dropped whole: 1 with -3 stays 1. A status of -1 can still rise to
    // 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " step " << c.step);
        manager.SetPlayerWordStatus(42, c.status);
        manager.UpdatePlayerWordStatus(42, c.step);
        EXPECT_EQ(manager.GetWordStatus(42), c.expected);
    }
    // Word scores stay in memory until something else saves.
    EXPECT_EQ(Saves(), 0);
}

TEST_F(GameManagerTest, MaxIndexUnsetReadsAsTwentyNineAndStays) {
    EXPECT_EQ(manager.GetMaxIndex(), 29);
    manager.SetMaxIndex(49);
    EXPECT_EQ(manager.GetMaxIndex(), 49);
    // Zero is the mark for unset, so storing it brings the default of 29 back.
    manager.SetMaxIndex(0);
    EXPECT_EQ(manager.GetMaxIndex(), 29);
}

TEST_F(GameManagerTest, NameBySlot) {
    EXPECT_EQ(manager.GetPlayerNameBySlot(4), "Player Not Valid");
    EXPECT_EQ(Saves(), 0);

    Player(2).SetName("Mia");
    EXPECT_EQ(manager.GetPlayerNameBySlot(2), "Mia");
    EXPECT_EQ(Saves(), 0);

    Player(3).SetName("");
    EXPECT_EQ(manager.GetPlayerNameBySlot(3), "Empty");
    EXPECT_FALSE(Player(3).IsNameMissing());
    // Reading an empty name is not a pure read: it writes "Empty" into the record and saves, so
    // the name no longer counts as missing.
    EXPECT_EQ(Saves(), 1);
}

TEST_F(GameManagerTest, WithoutRecordsOrAFileToLoadTheNameLookUpMakesFreshRecordsInMemory) {
    // A first start whose save could not be written: nothing to load, nothing can be saved.
    manager.allUsers.reset();
    fake.dataFolder.failWrites = true;
    int failedSaves = 0;
    manager.onSaveFailed = [&failedSaves] { ++failedSaves; };
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(manager.GetPlayerNameBySlot(slot), "Empty");
    EXPECT_TRUE(fake.log.Contains("Error: Did not load correctly"));
    manager.SetPlayer(2);
    manager.SetPlayerName("Mia");
    // The one failure is the rename's. The three look-ups before it made no attempt to save, and
    // the new name stays in memory although it could not be written.
    EXPECT_EQ(failedSaves, 1);
    EXPECT_EQ(manager.GetPlayerNameBySlot(2), "Mia");
    EXPECT_EQ(manager.GetPlayerNameBySlot(1), "Empty");
}

TEST_F(GameManagerTest, SetPlayerNameRenamesTheCurrentPlayerAndSaves) {
    manager.SetPlayer(3);
    manager.SetPlayerName("Leo");
    EXPECT_EQ(manager.GetCurrentPlayerName(), "Leo");
    EXPECT_EQ(Player(3).GetName(), "Leo");
    EXPECT_EQ(Saves(), 1);
}

TEST_F(GameManagerTest, ReviewModeCounterLogsAndWrapsToFive) {
    EXPECT_EQ(manager.GetReviewModeCount(), 0);
    EXPECT_TRUE(fake.log.Contains("GM GetReviewModeCount: 0"));
    manager.DecreaseReviewModeCount();  // 0 - 1 wraps
    EXPECT_EQ(manager.GetReviewModeCount(), 5);
    // After 1 comes 5 again, so the 0 of a fresh start does not return.
    for (int expected : {4, 3, 2, 1, 5}) {
        manager.DecreaseReviewModeCount();
        EXPECT_EQ(manager.GetReviewModeCount(), expected);
    }
    // Moves the counter from 5 to 4 first, so that the reset has something to change.
    manager.DecreaseReviewModeCount();
    manager.ResetReviewModeCount();
    EXPECT_EQ(manager.GetReviewModeCount(), 5);
    EXPECT_TRUE(fake.log.Contains("GM DecreaseReviewModeCount"));
    EXPECT_TRUE(fake.log.Contains("GM ResetReviewModeCount"));
}

TEST_F(GameManagerTest, MermaidWordFollowsTheCounterUntilTheFifthWord) {
    // The five places hold indices into the word list: 0 is "a" and 313 is "Santa Claus".
    manager.CurrentWord = {0, 313, 15, 78, 329};
    manager.ResetMermaidWordNumber();
    const char* words[] = {"a", "Santa Claus", "I", "way", "wind"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(manager.GetMermaidWord(), words[c]);
        // Reading the word or its index also leaves a copy in a class-wide field, compared here
        // right after each read.
        EXPECT_EQ(GameManager::mermaidWord, words[c]);
        EXPECT_EQ(manager.GetMermaidWordIndex(), manager.CurrentWord[c]);
        EXPECT_EQ(GameManager::mermaidWordIndex, manager.CurrentWord[c]);
        manager.IncrementMermaidWordNumber();
    }
    EXPECT_EQ(manager.GetMermaidWordNumber(), 5);
    try {
        manager.GetMermaidWordIndex();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Done with mermaid words");
    }
    // The refused read leaves the class-wide index at the last word, 329.
    EXPECT_EQ(GameManager::mermaidWordIndex, 329);
    EXPECT_THROW(manager.GetMermaidWord(), std::out_of_range);  // never reads past the five

    manager.ResetMermaidWordNumber();
    manager.SetCurrentWord(0, -1);  // an empty place has no word to read
    EXPECT_THROW(manager.GetMermaidWord(), std::out_of_range);
    EXPECT_EQ(manager.GetCurrentWordIndex(0), -1);
}

TEST_F(GameManagerTest, NewManagerStartsWithFiveZerosAndNoPlayer) {
    GameManager fresh(fake.platform);
    EXPECT_EQ(fresh.CurrentWord, (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    // No Awake has run here, so there are no records yet, while the word list is ready from
    // construction.
    EXPECT_FALSE(fresh.allUsers.has_value());
    EXPECT_EQ(fresh.GetPlayer(), nullptr);
    EXPECT_EQ(fresh.wl.SightWords[0], "a");
}

TEST_F(GameManagerTest, LoadSceneAsksTheScreenLoader) {
    manager.LoadScene("Aquarium");
    EXPECT_EQ(fake.screenLoader.loaded, std::vector<std::string>{"Aquarium"});
}

TEST_F(GameManagerTest, AddRewardToPlayerNumberFillsThatRecordAndSaves) {
    manager.AddRewardToPlayerNumber(2, std::make_shared<CommonFish>("Green Fish Egg", 10, 5));
    // The number counts from zero, unlike the slots: player number 2 is the record of slot 3.
    EXPECT_EQ(Player(3).GetRewardSize(), 1);
    EXPECT_EQ(Player(1).GetRewardSize(), 0);
    EXPECT_EQ(Saves(), 1);
}

}  // namespace
}  // namespace wr
