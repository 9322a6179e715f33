// Save files edited by hand or broken on the way: practice words outside the word table or all
// the same, word scores and coins at the ends of 32 bits, reward records with odd names, times
// and places. Every learning game and the aquarium opens on them and plays on without a fault.
#include <gtest/gtest.h>

#include <limits>

#include "activities/frame/select_games.h"
#include "fault_fixture.h"

namespace wr {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct HostileSaveTest : FaultFixture {
    const std::vector<std::string> games = GameScreens(true);  // every screen of every activity

    // Opens `screen` and lets a child play it for `actions` random actions, opening it again
    // whenever the child leaves the games for the menus; fails at the first fault in the log.
    void Play(const std::string& screen, int actions = 40) {
        SCOPED_TRACE(screen);
        Open(screen);
        ASSERT_EQ(Faults(), std::vector<std::string>{});
        for (int n = 0; n < actions; ++n) {
            const std::string did = engine.screenName() + ": " + Act();
            ASSERT_EQ(Faults(), std::vector<std::string>{}) << did;
            // A child who wanders into another game or the aquarium stays there, so the actions
            // may be spread over several screens. Only a screen outside InTheGames brings `screen`
            // back.
            if (!InTheGames(engine.screenName())) Open(screen);
        }
    }
};

TEST_F(HostileSaveTest, PracticeWordsOutsideTheTableOrRepeatedReachNoGameAsSuch) {
    const std::vector<std::vector<int32_t>> cases = {{9000, -5, 330, 7, 8},
                                                     {42, 42, 42, 42, 42},
                                                     {330, 330, 330, 330, 330},
                                                     {kMax, kMin, -1, 9000, 329},
                                                     {-5, -5, -5, -5, -5}};
    for (const auto& practice : cases) {
        SCOPED_TRACE(::testing::Message() << practice[0] << " " << practice[1] << " " << practice[2]
                                          << " " << practice[3] << " " << practice[4]);
        Player([&](Json& user) { user["playerPracticeWord"] = practice; });
        Open("SelectFirstGame");
        Frames(2);  // the visit's five words are chosen
        // The mermaid is opened as its button opens it, for the first word, whatever it is.
        ASSERT_TRUE(Tap("LoadMermaid"));
        Seconds(1.5);
        ASSERT_EQ(Faults(), std::vector<std::string>{});
        ASSERT_TRUE(engine.screenName().starts_with("Mermaid") ||
                    engine.screenName() == "FlashCardQuiz")
            << engine.screenName();
        for (const std::string& game : games) {
            const std::array<int32_t, 5> visit = gm.CurrentWord;
            gm.ResetMermaidWordNumber();
            Play(game, 20);
            gm.CurrentWord = visit;
        }
    }
}

TEST_F(HostileSaveTest, AReviewQueueOfWordsOutsideTheTableReachesNoGameAsSuch) {
    Player([](Json& user) {
        user["playerReviewMode"] = true;
        for (int n = 0; n < 33; ++n) user["playerList"][n] = "passed";
        for (int w = 0; w < 330; ++w) user["playerWordStatus"][w] = 5;
        Json queue = Json::array();
        for (const int32_t w :
             {9000, -5, 330, 42, 42, kMax, kMin, 9000, 42, -1, 329, 330, 7, 9000, -5, 42, 12})
            queue.push_back({{"priority", 15}, {"index", w}});
        user["priorityQueueWordList"] = queue;
    });
    Open("SelectFirstGame");
    Frames(2);  // the visit's five words are chosen, all from the queue
    ASSERT_EQ(Faults(), std::vector<std::string>{});
    const std::array<int32_t, 5> visit = gm.CurrentWord;
    for (const std::string& game : games) {
        gm.CurrentWord = visit;
        gm.ResetMermaidWordNumber();
        Play(game, 20);
    }
}

TEST_F(HostileSaveTest, CurrentWordsOutsideTheTableReachNoGameAtAnyMermaidWord) {
    Player();
    for (int number = 0; number <= 5; ++number) {
        SCOPED_TRACE(number);
        for (const std::string& game : games) {
            gm.CurrentWord = {9000, -5, 330, kMin, kMax};
            gm.ResetMermaidWordNumber();
            for (int i = 0; i < number; ++i) gm.IncrementMermaidWordNumber();
            Play(game, number == 0 ? 40 : 8);
        }
    }
}

TEST_F(HostileSaveTest, ScoresAndCoinsAtTheEndsOf32BitsStayInTheirRanges) {
    const int32_t odd[] = {kMin, kMax, -7, 6, 99, -2};
    for (const int32_t coins : {kMax, kMax - 1, kMin, -1, 0}) {
        SCOPED_TRACE(coins);
        Player([&](Json& user) {
            user["playerCoins"] = coins;
            for (int w = 0; w < 330; ++w) user["playerWordStatus"][w] = odd[w % 6];
        });
        gm.CurrentWord = {0, 1, 2, 3, 4};
        for (const Game& game : kGames)
            if (game.frame) Play(ScreensOf(game).front(), 40);
        Play("Aquarium", 40);
        EXPECT_GE(gm.GetCoins(), std::min(coins, 0));
        for (int w = 0; w < 5; ++w) {
            const int32_t status = gm.GetWordStatus(w);
            EXPECT_TRUE(status == odd[w] || (status >= 0 && status <= 5))
                << "word " << w << " scored " << status;
        }
    }
}

TEST_F(HostileSaveTest, OddRewardRecordsOpenTheAquarium) {
    const int64_t far = 3155378975999999999;  // the last tick of year 9999
    // One tick count fills both the creation time and the start of the update, so each record
    // needs a single time.
    const auto record = [](std::string_view cls, std::string_view name, int64_t ticks, int32_t x,
                           int32_t y, int32_t minutes) {
        const Json time = {{"ticks", ticks}, {"kind", 2}};
        return Json{{"class", cls},
                    {"rewardName", name},
                    {"cost", 120},
                    {"createDateTime", time},
                    {"updateMinutes", minutes},
                    {"myX", x},
                    {"myY", y},
                    {"updateStartTime", time}};
    };
    const int64_t now = clock.Now().ticks;
    // The times and minutes are paired to leave the calendar at both ends: kMax minutes from `far`
    // end after year 9999, and kMin minutes from tick 0 end before the first tick. The names
    // include an empty one, one with bytes outside ASCII and one of 5000 letters.
    const std::vector<Json> rewards = {
        record("CommonFish", "Green Fish", 0, kMax, kMin, kMax),
        record("CommonFish", "Green Fish Egg", far, 0, 0, kMin),
        record("CommonFish", "Green Fish Egg", 0, 0, 0, 0),
        record("RareFish", "Green Fish Hungry", now, 0, 0, -1),
        record("CommonFish", "", now, 0, 0, 60),
        record("LegendaryFish", "Not A Fish \xf0\x9f\x90\x9f", now, 0, 0, 60),
        record("RewardDecor", "Daily Treasure Chest", far, kMin, kMax, kMax),
        record("RewardDecor", "Daily Treasure Chest", 0, 5000, -5000, kMin),
        record("RewardDecor", "Daily Treasure Chest Build", now, kMax, kMax, 60),
        record("RewardDecor", "Decor Coral Build", 0, kMin, kMin, kMax),
        record("RewardDecor", "Decor Gems", far, kMax, 0, 0),
        record("RewardDecor", "Decor", now, 0, 0, 0),
        record("SwimmingDecor", "Decor Submarine", 0, kMax, kMax, kMax),
        record("RewardDecor", std::string(5000, 'x'), now, 0, 0, 0)};
    Player([&](Json& user) {
        user["playerCoins"] = 2000;
        user["playerRewardList"] = rewards;
    });
    // Between visits the clock moves 600 minutes, so a 60-minute update that started at `now` is
    // overdue when the aquarium opens again.
    for (int visit = 0; visit < 3; ++visit) {
        Play("Aquarium", 120);
        clock.AddTicks(int64_t{600} * DateTime::kTicksPerMinute);  // ten hours on
    }
}

}  // namespace
}  // namespace wr
