/*
 * Drives the frame shared by the activities through a bare controller, so directions, input lock,
 * coins, congratulations and leaving are checked without the rules of a real quiz. The fixture
 * registers that controller under two screen names, each with a real activity row, and the rows
 * account for the differences the tests expect. A test opens a screen, lets simulated time pass
 * and then looks at the objects, clips and player record. Most timed checks come in pairs, just
 * before and just after the moment something is due.
 */
#include "activities/frame/activity.h"

#include <gtest/gtest.h>

#include <set>

#include "activities/flash_cards/flash_cards.h"
#include "activities/frame/activity_components.h"
#include "activities/frame/activity_layout.h"
#include "activities/quizzes/chest_quiz.h"
#include "activity_fixture.h"
#include "engine/clips.h"

namespace wr {
namespace {

// A controller with nothing of its own but the frame: its directions lead to one "item".
struct PlainActivity final : Activity {
    explicit PlainActivity(const ActivityRow& row) : Activity(row) {}
    int itemsAsked = 0;
    void Start() override { StartTask(PlayDirections()); }
    void DirectionsDone() override { ++itemsAsked; }
    void PayFromATimedStep() { StartTask(Pay()); }

  private:
    // Pays from inside a running task, half a second in, so the coins arrive during a frame and
    // not between two frames of the test.
    Task Pay() {
        co_await Wait(0.5);
        PayCoins(2);
    }
};

struct ActivityTest : ActivityFixture {
    ActivityTest() {
        // The row's `nextScene` picks the screen name: the row leading to the aquarium becomes
        // "Quiz", the other "Cards". The builder runs only when a screen opens, after this loop
        // has ended, so it captures the row pointer by value.
        for (const ActivityRow* row : {&kFlashCards, &kTreasureChestQuiz})
            registry.Add(std::string(row->nextScene) == "Aquarium" ? "Quiz" : "Cards",
                         [row](Screen& s) {
                             PlainActivity& a = s.Create("Controller").Add<PlainActivity>(*row);
                             PlaceHomeButton(s, a);
                             PlaceCoinTracker(s);
                             PlaceCongratsCanvas(s);
                         });
        // Empty screens, there only so that leaving an activity has somewhere to arrive.
        registry.Add("FlashCardQuiz", [](Screen&) {});
        registry.Add("Aquarium", [](Screen&) {});
    }
    PlainActivity& Controller() { return *engine.Find("Controller")->Get<PlainActivity>(); }
    bool BurstShowing() { return engine.Find("Particle") != nullptr; }
};

TEST_F(ActivityTest, TheDirectionsAreSpokenAndTheFirstItemComesAfterTheDirectionsTime) {
    Open("Quiz");
    EXPECT_EQ(PlayedSince(), std::vector<std::string>{std::string(kTreasureChestQuiz.directions)});
    EXPECT_FALSE(Shown("CongratsCanvas"));
    // The two waits bracket the six seconds of directions: nothing is asked at 5.9 s, one item by
    // 6.1 s.
    Seconds(5.9);
    EXPECT_EQ(Controller().itemsAsked, 0);
    Seconds(0.2);
    EXPECT_EQ(Controller().itemsAsked, 1);
}

TEST_F(ActivityTest, TheCongratulationSequenceRunsOnceWithFireworksPraiseAndLeaving) {
    struct Case {
        const char* screen;
        bool fireworksAtOnce;
        const char* next;
        bool timerStopped;
    };
    for (const Case& c :
         {Case{"Cards", true, "FlashCardQuiz", true}, Case{"Quiz", false, "Aquarium", false}}) {
        SCOPED_TRACE(c.screen);
        Open(c.screen);
        Seconds(10);
        // The player's time grows only when the timer is stopped, so a later increase shows that
        // leaving stopped it; the seconds passing in between do not change it.
        const float playTime = gm.GetTime();
        const size_t heard = audio.played().size();
        fake.random.PushInt(2);  // the praise
        Controller().PlayCongrats();
        Frames(1);
        EXPECT_TRUE(Shown("CongratsCanvas"));
        EXPECT_LT(engine.Find("CongratsCanvasCard")->localScale.x, 1);  // growing in
        EXPECT_EQ(BurstShowing(), c.fireworksAtOnce);
        // The praise is due about 1 s into the sequence and the change of screen about 3 s in; the
        // waits add up to 0.9, 1.1, 2.9 and 3.1 s around those two moments.
        Seconds(0.9);
        EXPECT_TRUE(PlayedSince(heard).empty());
        Controller().PlayCongrats();  // a second sequence only shows the overlay
        Seconds(0.2);
        EXPECT_TRUE(BurstShowing());
        EXPECT_EQ(PlayedSince(heard), std::vector<std::string>{std::string(clips::kCongrats[2])});
        Seconds(1.8);
        EXPECT_EQ(ScreenName(), c.screen);
        Seconds(0.2);
        EXPECT_EQ(ScreenName(), c.next);
        EXPECT_EQ(PlayedSince(heard).size(), 1u);  // one praise: the second run left no steps
        EXPECT_EQ(gm.GetTime() > playTime, c.timerStopped);
        EXPECT_EQ(gm.GetPreviousScene(), c.timerStopped ? "" : "SelectAFish");
    }
}

// Whichever praise is drawn, the overlay reads the one the voice says.
TEST_F(ActivityTest, ThePraiseOverlayReadsThePraiseThatIsSpoken) {
    std::set<std::string> shown;
    for (int draw = 0; draw < int(clips::kCongrats.size()); ++draw) {
        SCOPED_TRACE(draw);
        // The sequence runs once per controller, so every draw needs a newly opened screen.
        Open("Quiz");
        Seconds(10);
        fake.random.PushInt(draw);
        Controller().PlayCongrats();
        Frames(1);
        const std::string text = TextOf("CongratsText");
        const size_t heard = audio.played().size();
        Seconds(1.1);
        ASSERT_EQ(PlayedSince(heard).size(), 1u);
        const auto said =
            std::find(clips::kCongrats.begin(), clips::kCongrats.end(), PlayedSince(heard)[0]);
        // Must stop the test here: the end iterator would index past the last text below.
        ASSERT_NE(said, clips::kCongrats.end());
        EXPECT_EQ(text, clips::kCongratsTexts[said - clips::kCongrats.begin()]);
        shown.insert(text);
    }
    // The set drops duplicates, so equal sizes mean that each draw showed a different text.
    EXPECT_EQ(shown.size(), clips::kCongrats.size());
}

TEST_F(ActivityTest, InputIsLockedWhileTheDirectionsPlayAndOpensWithTheFirstItem) {
    Open("Quiz");
    EXPECT_TRUE(Controller().isInputLocked());
    Seconds(5.9);
    EXPECT_TRUE(Controller().isInputLocked());
    Seconds(0.2);
    ASSERT_EQ(Controller().itemsAsked, 1);
    EXPECT_FALSE(Controller().isInputLocked());
}

TEST_F(ActivityTest, AnAnswerLocksInputForTheActivitysLockingTime) {
    for (const auto& [screen, seconds] : {std::pair{"Cards", 0.6}, std::pair{"Quiz", 0.3}}) {
        Open(screen);
        Seconds(7);  // the directions are over
        Controller().LockInput();
        EXPECT_TRUE(Controller().isInputLocked());
        // Looks 0.05 s before and 0.05 s after the lock's end: for "Cards", at 0.55 s and 0.65 s.
        Seconds(seconds - 0.05);
        EXPECT_TRUE(Controller().isInputLocked()) << screen;
        Seconds(0.1);
        EXPECT_FALSE(Controller().isInputLocked()) << screen;
    }
}

TEST_F(ActivityTest, CoinsShowInTheFrameInWhichTheyArePaidAndSoundOnce) {
    Open("Quiz");
    EXPECT_EQ(TextOf("coinText"), "0");
    Controller().PayFromATimedStep();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Compared after every single frame, so a label that lags one frame behind the payment
        // fails.
        ASSERT_EQ(TextOf("coinText"), std::to_string(gm.GetCoins())) << frame;
    }
    EXPECT_EQ(TextOf("coinText"), "2");
    // Two coins in one payment make one sound.
    EXPECT_EQ(TimesPlayed(clips::kCoin), 1);
    EXPECT_EQ(Stored(1)->playerCoins, 2);
}

TEST_F(ActivityTest, TheHomeButtonLeavesAtOnceWithoutSavingOrStoppingTheTimer) {
    Open("Cards");
    Seconds(10);
    const int writes = fake.dataFolder.writeCount;
    const float playTime = gm.GetTime();
    Tap("LoadPlayerHome");
    EXPECT_EQ(ScreenName(), "PlayerHome");
    EXPECT_EQ(fake.dataFolder.writeCount, writes);
    // Equal although ten seconds were played: they reach the player only through a timer stop.
    EXPECT_EQ(gm.GetTime(), playTime);
    EXPECT_EQ(gm.GetCoins(), 0);
}

TEST_F(ActivityTest, ItemsAskTheFiveWordsInOrderAndNeverAWordOutsideTheTable) {
    gm.CurrentWord = {7, 21, 64, 120, 301};
    const int32_t expected[] = {7, 21, 64, 120, 301, 7, 21};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Activity::CurrentWordAt(c), expected[c]) << c;
    // Valid word indexes run from 0 to 329, so -1, 330 and 5000 fall back to word 0 while 329, the
    // last one, is kept.
    gm.CurrentWord = {-1, 330, 5000, 329, 0};
    const int32_t safe[] = {0, 0, 0, 329, 0};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Activity::CurrentWordAt(c), safe[c]) << c;
}

TEST_F(ActivityTest, TheProgressBarFillsStepByStepToTheFirstTryAnswers) {
    registry.Add("Bar", [](Screen& s) { PlaceProgressBar(s); });
    Open("Bar");
    const Object& fill = *engine.Find("ProgressBarFill");
    ProgressBar::SetProgress(engine.screen(), 3);
    Seconds(0.25);
    EXPECT_GT(fill.localScale.x, 0.05f);
    EXPECT_LT(fill.localScale.x, 0.3f);  // on its way
    Seconds(0.5);
    // Three answers of ten give a scale of 0.3.
    EXPECT_FLOAT_EQ(fill.localScale.x, 0.3f);
    // The centre shifts left by 500 times the unfilled share, here to -350; with a half width of
    // 500 * 0.3 = 150, the left end stays at -500.
    EXPECT_FLOAT_EQ(fill.localPosition.x, -500 * 0.7f);  // grows from the left end
}

TEST_F(ActivityTest, ALabelTurnsBackAndSaysSo) {
    registry.Add("Label", [](Screen& s) {
        Object& label = s.Create("Label");
        label.Add<Text>("the");
        label.Add<CountDownText>();
    });
    Open("Label");
    CountDownText& turner = *engine.Find("Label")->Get<CountDownText>();
    turner.FlipText();
    EXPECT_TRUE(engine.Find("Label")->turned);
    EXPECT_TRUE(fake.log.Contains("Flip Text"));
    turner.FlipText();
    EXPECT_FALSE(engine.Find("Label")->turned);
}

}  // namespace
}  // namespace wr
