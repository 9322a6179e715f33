/*
 * Checks the timed steps, coroutines that a screen resumes frame by frame: when they go on after a
 * wait, how nested ones follow each other, and what ends them early. Each test moves time with
 * Frames or Seconds and reads a record kept outside the screen, which stays readable after the
 * object or screen that wrote it is gone. The count of the screen's tasks then shows whether
 * anything was left behind.
 */
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine_fixture.h"

namespace wr {
namespace {

struct Sequence : Behaviour {
    // Belongs to the test and must outlive every step that may still write to it.
    std::vector<std::string>* steps;
    explicit Sequence(std::vector<std::string>* steps) : steps(steps) {}
    void Start() override { StartTask(Run()); }
    // The word is taken by value, so the coroutine's frame holds its own copy across the wait.
    Task Say(std::string word) {
        steps->push_back(word);
        co_await Wait(1);
        steps->push_back(word + " done");
    }
    Task Run() {
        steps->push_back("start");
        co_await Wait(6);
        steps->push_back("after 6 s");
        // Say runs up to its own wait at once, so "cat" is noted in the same frame as "after 6 s".
        // Run goes on only when Say has finished.
        co_await Say("cat");
        co_await NextFrame();
        steps->push_back("end");
    }
};

using TaskTest = EngineFixture;

TEST_F(TaskTest, StepsWaitTheirSecondsAndNestedStepsFinishFirst) {
    std::vector<std::string> steps;
    registry.Add("A", [&](Screen& s) { s.Create("Controller").Add<Sequence>(&steps); });
    engine.LoadScreen("A");
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    // The times add up to 5.9 s, just short of the wait, then 6.1 s, just past it, then 7.2 s,
    // which leaves room for Say's second and the extra frame after it.
    Seconds(5.9);
    EXPECT_EQ(steps.size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "after 6 s", "cat"}));
    Seconds(1.1);
    EXPECT_EQ(steps.back(), "end");
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

TEST_F(TaskTest, WaitZeroIsTheNextFrame) {
    int resumedAt = -1;
    registry.Add("A", [&](Screen& s) {
        s.tasks().Start(
            [](Engine& e, int& at) -> Task {
                co_await wr::Wait(0);
                at = static_cast<int>(e.frameCount());
            }(s.engine(), resumedAt),
            0);
    });
    engine.LoadScreen("A");
    const int built = static_cast<int>(engine.frameCount());
    Frames(1);
    // A wait of zero still gives up the current frame; it does not run straight on.
    EXPECT_EQ(resumedAt, built + 1);
}

// Every load ends the timed steps of the screen left; under the sanitizers this also shows that
// none of them leaks or touches freed memory.
TEST_F(TaskTest, LoadingScreensEndsTheirPendingSteps) {
    std::vector<std::string> steps;
    registry.Add("A", [&](Screen& s) { s.Create("Controller").Add<Sequence>(&steps); });
    for (int i = 0; i < 1000; ++i) {
        engine.LoadScreen("A");
        Frames(1);
    }
    EXPECT_EQ(steps.size(), 1000u);  // each started, none got past its first wait
    EXPECT_EQ(engine.screen().tasks().Count(), 1u);
    // Past the 6 s wait but short of the 7 s at which "cat done" would follow.
    Seconds(6.5);
    EXPECT_EQ(steps.back(), "cat");  // only the last screen's step went on
}

TEST_F(TaskTest, AStepEndsWithItsObject) {
    std::vector<std::string> steps;
    registry.Add("A", [&](Screen& s) { s.Create("Controller").Add<Sequence>(&steps); });
    engine.LoadScreen("A");
    Frames(1);
    // The object goes during the 6 s wait. The 7 s that follow would have been enough for "after 6
    // s" to appear if the step had lived on.
    engine.screen().Find("Controller")->Destroy();
    Seconds(7);
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

TEST_F(TaskTest, AStepThatThrowsEndsAndIsLogged) {
    registry.Add("A", [&](Screen& s) {
        s.tasks().Start(
            []() -> Task {
                // Waits first, so the error comes up while the frame loop resumes the step and not
                // while the screen is being built.
                co_await NextFrame();
                throw std::runtime_error("Done with mermaid words");
            }(),
            0);
    });
    engine.LoadScreen("A");
    Frames(2);
    EXPECT_TRUE(fake.log.Contains("A timed step ended with an error: Done with mermaid words"));
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

}  // namespace
}  // namespace wr
