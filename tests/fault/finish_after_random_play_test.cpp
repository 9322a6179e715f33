// After a child's random play, each game can still be finished: no tap, drag or Back key leaves
// a pearl, a shell or a chest that can no longer be reached.
#include <gtest/gtest.h>

#include "activities/frame/select_games.h"
#include "activities/matching_shells/matching_shells.h"
#include "activities/mermaid/mermaid_spelling.h"
#include "activities/quizzes/chest_quiz.h"
#include "fault_fixture.h"

namespace wr {
namespace {

constexpr int kSeeds = 5;
constexpr int kRandomActions = 40;

// Each test lets PlayAtRandom disturb a game from one seed, then plays that same game by its rules
// to the end.
struct FinishTest : FaultFixture {
    void SetUp() override { Player(); }

    // Random play on `screen` from `seed`, opened again whenever the child left it; then the
    // panels the child opened are closed, as a parent would.
    void PlayAtRandom(const std::string& screen, int seed) {
        // The finger and the game's draws both restart from the seed, so what one seed draws does
        // not depend on the seeds played before it.
        finger.seed(seed);
        random = SystemRandom(seed);
        Open(screen);
        for (int n = 0; n < kRandomActions; ++n) {
            Act();
            if (engine.screenName() != screen) Open(screen);
        }
        // Tap presses whatever lies at the named object's place. The red X of a closed panel would
        // pass the tap to the game, so a panel that is not interactable is left alone.
        for (const auto& [panel, close] :
             {std::pair{"ExitGame", "ExitRedX"}, std::pair{"Information", "InformationRedX"}})
            if (Object* p = engine.Find(panel); p && p->Get<CanvasGroup>()->interactable)
                Tap(close);
        Seconds(1);
        ASSERT_EQ(Faults(), std::vector<std::string>{});
        ASSERT_EQ(engine.screenName(), screen);
    }
    // The target's place is read again at each step, so a target that moves is still met. From 0
    // to 80 the moves go to 10, 20 and on to 80, one frame each.
    void Drag(Object& from, const Object& to) {
        const Vec2 a{from.position().x, from.position().y};
        Finger(&Input::PointerDown, a);
        for (int i = 1; i <= 8; ++i) {
            const Vec2 b{to.position().x, to.position().y};
            Finger(&Input::PointerMove, a + (b - a) * (i / 8.f));
        }
        Finger(&Input::PointerUp, {to.position().x, to.position().y});
        Frames(3);
    }
};

TEST_F(FinishTest, TheMermaidsNecklaceCanStillBeFilled) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        gm.CurrentWord = {60, 61, 62, 64, 15};  // "has", "her", "him", "like", "and"
        gm.ResetMermaidWordNumber();
        PlayAtRandom("Mermaid3", seed);
        // The child may have finished words already, so the count is read after the random play
        // and must rise by one from there.
        const int number = gm.GetMermaidWordNumber();
        Seconds(4);  // the directions and the word
        for (Object* place : engine.screen().FindAllWithTag("CorrectPearl")) {
            const std::string letter = place->Get<Text>()->text;
            // A pearl already set in its place is not loose and is passed over. Where a letter
            // occurs twice, the second place therefore gets another pearl.
            Object* pearl = nullptr;
            for (Object* p : engine.screen().FindAllWithTag("GuessPearl"))
                if (p->Get<GuessPearl>()->IsLoose() && p->Get<Text>()->text == letter) pearl = p;
            ASSERT_NE(pearl, nullptr) << "no loose pearl left for " << letter;
            Drag(*pearl, *place);
            EXPECT_FALSE(pearl->Get<GuessPearl>()->IsLoose()) << letter;
        }
        EXPECT_EQ(gm.GetMermaidWordNumber(), number + 1);
        EXPECT_EQ(Faults(), std::vector<std::string>{});
    }
}

TEST_F(FinishTest, EveryPairOfShellsCanStillBeMatched) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        gm.CurrentWord = {7, 21, 64, 120, 301};
        PlayAtRandom("MatchingShells", seed);
        Seconds(6);
        MatchingShells& shells = *engine.Find("MatchingShells")->Get<MatchingShells>();
        // Names count the shells from 1, isCardFlipped from 0. The wait of 0.7 seconds is 42
        // frames, so two taps never follow each other at once.
        const auto tap = [&](int k) {
            Tap("ClickedFlashCard" + std::to_string(k));
            Seconds(0.7);
        };
        // A shell left open by the child waits for its partner first.
        if (shells.numCardsFlipped == 1)
            for (int b = 1; b <= MatchingShells::kShells; ++b)
                if (!shells.isCardFlipped[b - 1] &&
                    shells.WordUnder(b) == shells.WordUnder(shells.cardNumber1)) {
                    tap(b);
                    break;
                }
        // The flags are read anew for each pair, so shells that are already open are skipped.
        // Matches made by the child count towards the five below.
        for (int a = 1; a <= MatchingShells::kShells; ++a)
            for (int b = a + 1; b <= MatchingShells::kShells; ++b)
                if (!shells.isCardFlipped[a - 1] && !shells.isCardFlipped[b - 1] &&
                    shells.WordUnder(a) == shells.WordUnder(b)) {
                    tap(a);
                    tap(b);
                }
        EXPECT_EQ(shells.numCorrectMatches, 5);
        Seconds(6);
        EXPECT_EQ(engine.screenName(), "SelectThirdGame");
        EXPECT_EQ(Faults(), std::vector<std::string>{});
    }
}

TEST_F(FinishTest, AQuizCanStillBeAnsweredToTheEnd) {
    for (const char* quiz : {"FlashCardQuiz", "QuizHidingCrab"})
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(::testing::Message() << quiz << " " << seed);
            gm.CurrentWord = {7, 21, 64, 120, 301};
            PlayAtRandom(quiz, seed);
            Seconds(7);
            ChestQuiz* controller = nullptr;
            // The controller is looked up by its type, not by an object name, so one search serves
            // both quizzes.
            engine.screen().root().ForEach([&](Object& o) {
                if (auto* q = o.Get<ChestQuiz>()) controller = q;
            });
            ASSERT_NE(controller, nullptr);
            // The screen's name is checked before the controller is used, because the pointer
            // belongs to the quiz screen and must not be followed once that is left. The limit of
            // 21 makes a quiz that never ends fail below instead of looping forever.
            for (int n = 0; n < 21 && engine.screenName() == quiz; ++n) {
                Tap("ClickedFlashCard" + std::to_string(controller->correctCard));
                Seconds(2);
            }
            Seconds(3);
            EXPECT_EQ(engine.screenName(), "Aquarium");
            EXPECT_EQ(Faults(), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace wr
