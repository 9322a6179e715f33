// A child's random taps, drags, long presses and Back keys on the learning games and the
// aquarium, from a seed. After every action: no fault in the log, word scores move only in the
// quizzes, by one step, within 0 to 5, and only for the visit's words; coins go down only in the
// aquarium and come in small payments only where a game pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "activities/mermaid/mermaid_layout.h"
#include "fault_fixture.h"

namespace wr {
namespace {

constexpr int kSeeds = 3;
constexpr int kActionsPerSeed = 80;
constexpr int32_t kStartCoins = 500;

bool IsQuiz(std::string_view screen) {
    return screen == "FlashCardQuiz" || screen == "QuizHidingCrab";
}
bool IsShop(std::string_view screen) {
    return screen == "Aquarium" || screen == "SelectAFish";
}
bool Pays(std::string_view screen) {
    static const std::vector<std::string> activities = GameScreens(true);
    return std::find(activities.begin(), activities.end(), screen) != activities.end();
}

// Every selection screen, every screen of every game, and the aquarium's two.
std::vector<std::string> Starts() {
    std::vector<std::string> screens = SelectionScreens();
    for (std::string& screen : GameScreens()) screens.push_back(std::move(screen));
    screens.insert(screens.end(), {"Aquarium", "SelectAFish"});
    return screens;
}

struct MonkeyTest : FaultFixture, ::testing::WithParamInterface<std::string> {
    std::deque<std::string> recent;  // the last actions, shown with a failure

    // The visit's five words: for a mermaid screen, words of its length where the table has them.
    void ChooseWords(std::string_view screen) {
        std::vector<int32_t> fit;
        for (int32_t w = 0; w < kWordCount; ++w)
            if (!screen.starts_with("Mermaid") || MermaidScreenFor(gm.wl.SightWords[w]) == screen)
                fit.push_back(w);
        std::shuffle(fit.begin(), fit.end(), finger);
        for (int i = 0; i < 5; ++i) gm.CurrentWord[i] = fit[i % fit.size()];
        gm.ResetMermaidWordNumber();
    }
    void Start(std::string_view screen) {
        ChooseWords(screen);
        Open(screen);
    }

    std::string Recent() const {
        std::string text;
        for (const std::string& a : recent) text += "\n  " + a;
        return text;
    }
};

TEST_P(MonkeyTest, RandomPlayLeavesNoFaultAndKeepsScoresAndCoinsHonest) {
    const std::string start = GetParam();
    if (!registry.Find(start)) GTEST_SKIP() << start << " is not a screen yet";
    Player([](Json& user) {
        user["playerCoins"] = kStartCoins;
        for (int n = 0; n < 10; ++n) user["playerList"][n] = "passed";
        user["playerList"][10] = "unlocked";
    });
    const auto began = std::chrono::steady_clock::now();
    int actions = 0, restarts = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        finger.seed(seed);
        random = SystemRandom(seed);
        recent.clear();
        Start(start);
        for (int n = 0; n < kActionsPerSeed; ++n, ++actions) {
            const std::string before = engine.screenName();
            const int32_t coins = gm.GetCoins();
            const std::array<int32_t, 5> visit = gm.CurrentWord;
            std::vector<int32_t> scores(kWordCount);
            for (int w = 0; w < kWordCount; ++w) scores[w] = gm.GetWordStatus(w);

            recent.push_back(before + ": " + Act());
            if (recent.size() > 12) recent.pop_front();
            const std::string after = engine.screenName();
            SCOPED_TRACE("seed " + std::to_string(seed) + ", action " + std::to_string(n) + ":" +
                         Recent());

            ASSERT_EQ(Faults(), std::vector<std::string>{});
            const bool inQuiz = IsQuiz(before) || IsQuiz(after);
            // The main menu reads the save file again, and a quiz left halfway saved nothing.
            for (int w = 0; w < kWordCount && after != "Home"; ++w) {
                const int32_t now = gm.GetWordStatus(w);
                if (now == scores[w]) continue;
                EXPECT_TRUE(inQuiz) << "word " << w << " scored on " << before;
                EXPECT_NE(std::find(visit.begin(), visit.end(), w), visit.end()) << w;
                EXPECT_GE(now, 0);
                EXPECT_LE(now, 5);
                EXPECT_LE(std::abs(now - std::max(scores[w], 0)), 1) << "word " << w;
            }
            const int32_t paid = gm.GetCoins() - coins;
            if (!IsShop(before) && !IsShop(after)) {
                EXPECT_GE(paid, 0) << "coins lost on " << before;
                EXPECT_TRUE(paid == 0 || Pays(before) || Pays(after)) << before;
                EXPECT_LE(paid, 3) << before;
            }
            if (!InTheGames(after)) {
                ++restarts;
                Start(start);
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << start << ": " << actions << " actions, " << restarts << " restarts, "
              << clock.SecondsSinceStart() << " s of play in " << seconds << " s\n";
    // A screen the games do not know as theirs sends the child back at every action.
    EXPECT_LT(restarts, actions / 4) << start << " was left at nearly every action";
}

INSTANTIATE_TEST_SUITE_P(Screens, MonkeyTest, ::testing::ValuesIn(Starts()));

}  // namespace
}  // namespace wr
