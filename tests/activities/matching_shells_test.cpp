/*
 * Plays the shell matching game through its real screen: taps open shells, simulated seconds pass,
 * and the tests read the open flags, the words shown, the clips played and the coins. The deal
 * comes from the scripted random source, so a test that needs to know which word lies where queues
 * its draws before the screen opens. Taps count once the directions are over, so most tests begin
 * about six seconds in, through OpenDealt.
 */
#include "activities/matching_shells/matching_shells.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "activity_fixture.h"
#include "engine/clips.h"

namespace wr {
namespace {

// SelectThirdGame is registered empty because the activity leads there after the fifth pair, and
// the last test reads the screen's name.
struct MatchingShellsTest : ActivityFixture {
    MatchingShellsTest() {
        RegisterMatchingShells(registry);
        registry.Add("SelectThirdGame", [](Screen&) {});
    }
    MatchingShells& Shells() { return *engine.Find("MatchingShells")->Get<MatchingShells>(); }
    // Queues the deal that puts word place `places[k - 1]` under shell k.
    void QueueShells(const std::vector<int>& places) {
        // The first list is the order the ten shells hold before the shuffle, the second the order
        // wanted after it.
        QueueDeal<int>({0, 0, 1, 1, 2, 2, 3, 3, 4, 4}, places);
    }
    // Opens the screen with shells 1 and 2 on the first word, 3 and 4 on the second...
    void OpenDealt() {
        QueueShells({0, 0, 1, 1, 2, 2, 3, 3, 4, 4});
        Open("MatchingShells");
        Seconds(6.1);
    }
    // Shells are numbered from 1 and the flags from 0, so shell 3 reads isCardFlipped[2].
    bool IsOpen(int k) { return Shells().isCardFlipped[k - 1]; }
    bool WordShown(int k) {
        return engine.Find("flashCardText" + std::to_string(k))->Get<Text>()->enabled;
    }
    void TapShell(int k) { Tap("ClickedFlashCard" + std::to_string(k)); }
};

TEST_F(MatchingShellsTest, EveryDealPutsEachCurrentWordUnderExactlyTwoShells) {
    OpenDealt();
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 draws(seed);
        // Ten shells take nine draws, from 10 choices down to 2. Each queued draw is reduced to
        // the range its turn allows.
        for (int left = 10; left > 1; --left) fake.random.PushInt(int(draws() % left));
        Shells().SetFlashCards();
        std::map<int, int> perPlace;
        for (int place : Shells().flashcards) ++perPlace[place];
        EXPECT_EQ(perPlace, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
        EXPECT_EQ(fake.random.IntsLeft(), 0u);  // one shuffle
    }
}

TEST_F(MatchingShellsTest, ShellsStayClosedThroughTheDirectionsAndShowTheirWordsWhenOpened) {
    // Shell 1 gets place 4, the fifth current word, and shell 2 gets place 0, the first.
    QueueShells({4, 0, 1, 2, 3, 0, 1, 2, 3, 4});
    Open("MatchingShells");
    EXPECT_TRUE(Played(kMatchingShells.directions));
    Frames(1);
    // The button takes the tap during the directions; the shell just stays closed.
    EXPECT_TRUE(engine.Find("ClickedFlashCard2")->Get<Button>()->IsInteractable());  // not grey
    TapShell(2);
    EXPECT_FALSE(IsOpen(2));
    Seconds(6);
    EXPECT_EQ(TextOf("flashCardText1"), "bread");  // word 301
    EXPECT_EQ(TextOf("flashCardText2"), "the");    // word 7
    EXPECT_FALSE(WordShown(2));
    TapShell(2);
    EXPECT_TRUE(IsOpen(2));
    EXPECT_TRUE(WordShown(2));
    EXPECT_EQ(PlayedSince().back(), clips::WordClip(7));
}

TEST_F(MatchingShellsTest, ATapOnAnOpenShellOnlySpeaksItsWordAgain) {
    OpenDealt();
    TapShell(1);
    const size_t heard = audio.played().size();
    TapShell(1);
    EXPECT_EQ(PlayedSince(heard), std::vector<std::string>{clips::WordClip(7)});
    EXPECT_TRUE(IsOpen(1));
    // Were the second tap counted as another shell, shell 1 would be paired with itself and shell
    // 2 would find no partner.
    EXPECT_EQ(Shells().numCardsFlipped, 1);
    TapShell(2);  // still the partner of shell 1
    EXPECT_EQ(Shells().numCorrectMatches, 1);
}

TEST_F(MatchingShellsTest, AWrongPairClosesAfterAMomentToSeeItAndTapsMeanwhileAreIgnored) {
    OpenDealt();
    TapShell(1);
    TapShell(3);
    EXPECT_EQ(PlayedSince().back(), clips::WordClip(21));
    const size_t heard = audio.played().size();
    TapShell(5);
    EXPECT_TRUE(PlayedSince(heard).empty());
    EXPECT_FALSE(IsOpen(5));
    Seconds(1.3);  // 1.4 s after the second shell opened, less the taps' frames
    EXPECT_TRUE(IsOpen(1) && IsOpen(3));
    Seconds(0.2);
    EXPECT_FALSE(IsOpen(1) || IsOpen(3));
    EXPECT_FALSE(WordShown(1) || WordShown(3));
    TapShell(5);
    EXPECT_TRUE(IsOpen(5));
    EXPECT_EQ(Shells().numCorrectMatches, 0);
}

TEST_F(MatchingShellsTest, TwoShellsShowingTheSameWordMatchWhicheverPlaceTheWordHolds) {
    // Words 78 and 309 both read "way" but hold places 0 and 1, so shells 1 and 3 match by their
    // text and not by their place.
    gm.CurrentWord = {78, 309, 64, 120, 301};  // "way" stands twice in the lists
    OpenDealt();
    TapShell(1);
    TapShell(3);
    EXPECT_EQ(TextOf("flashCardText3"), "way");
    EXPECT_EQ(Shells().numCorrectMatches, 1);
    Seconds(1);
    EXPECT_TRUE(IsOpen(1) && IsOpen(3));
    TapShell(2);
    TapShell(4);
    EXPECT_EQ(Shells().numCorrectMatches, 2);
}

TEST_F(MatchingShellsTest, TheFifthPairPaysThreeCoinsOnceTwoSecondsLaterAndLeadsOn) {
    OpenDealt();
    // Unscripted draws are not switched on in this test, so the one draw of the ending has to be
    // queued.
    fake.random.PushInt(0);  // the praise of the congratulation sequence
    const int coins = gm.GetCoins();
    const float playTime = gm.GetTime();
    // OpenDealt puts partners side by side, so tapping in order makes the pairs 1-2, 3-4 and so
    // on, with no wrong pair to wait for.
    for (int k = 1; k <= 10; ++k) TapShell(k);
    EXPECT_EQ(Shells().numCorrectMatches, 5);
    const size_t heard = audio.played().size();
    TapShell(4);  // every shell is open now: a tap only speaks
    EXPECT_EQ(PlayedSince(heard), std::vector<std::string>{clips::WordClip(21)});
    Seconds(1.8);
    EXPECT_EQ(gm.GetCoins(), coins);
    EXPECT_FALSE(Shown("CongratsCanvas"));
    Seconds(0.2);
    EXPECT_EQ(gm.GetCoins(), coins + 3);
    EXPECT_EQ(Stored(1)->playerCoins, coins + 3);
    EXPECT_TRUE(Shown("CongratsCanvas"));
    // The count and the single coin sound are checked again while the congratulations run, so a
    // second payment would show.
    Seconds(2.5);
    EXPECT_EQ(gm.GetCoins(), coins + 3);
    EXPECT_EQ(TimesPlayed(clips::kCoin), 1);
    Seconds(0.6);
    EXPECT_EQ(ScreenName(), "SelectThirdGame");
    EXPECT_GT(gm.GetTime(), playTime);
}

}  // namespace
}  // namespace wr
