/*
 * Checks how long the engine says a loop may wait before its next frame, and that waiting that
 * long costs no game time. Each test opens a fresh screen with a single object, whose Starter runs
 * the test's own function. The wait is then either read straight from the engine or, in RunIdling,
 * used to move the fake clock as a window's loop would. Tasks push the game time into the
 * fixture's marks, to be compared with the times asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace wr {
namespace {

constexpr double kFrame = 1.0 / 60;

// Runs `what` as the screen starts, and notes the game time each time it calls `Mark`.
struct Starter : Behaviour {
    std::function<void(Starter&)> what;
    std::vector<double>* marks;
    Starter(std::function<void(Starter&)> what, std::vector<double>* marks)
        : what(std::move(what)), marks(marks) {}
    void Start() override { what(*this); }
    void Mark() { marks->push_back(engine().time()); }
};

// The coroutine keeps only a reference to the Starter, which must therefore outlive the wait. The
// tests run it as a task of the Starter's own object.
Task MarkAfter(Starter& s, double seconds) {
    co_await Wait(seconds);
    s.Mark();
}

struct IdleTest : EngineFixture {
    // The voice case needs real clips, and the fixture's default directory has none.
    IdleTest() : EngineFixture(WORDREEF_ASSET_DIR) {}
    std::vector<double> marks;
    int screens = 0;
    void Open(const std::function<void(Starter&)>& what) {
        // The count gives each call its own screen name, so one test can open several screens in
        // turn.
        const std::string name = "S" + std::to_string(++screens);
        registry.Add(name, [this, what](Screen& s) {
            Object& o = s.Create("Thing");
            o.size = {100, 100};
            o.Add<Image>("");
            o.Add<Starter>(what, &marks);
        });
        engine.LoadScreen(name);
        Frames(1);
    }
    // As the window's loop does: a frame after each idle wait, or after a 60th of a second.
    void RunIdling(double seconds) {
        for (double t = 0; t < seconds;) {
            const double wait = engine.IdleSeconds();
            // A wait of 0 asks for frames at the normal pace. Used as the step itself, it would
            // leave t where it is and the loop would not end.
            const double step = wait > 0 ? wait : kFrame;
            clock.Advance(step);
            engine.Frame();
            t += step;
        }
    }
};

// Both bounds matter. A step due in 0.03 s must give at least 0.02 s, longer than one frame of
// about 0.017 s, yet no wait beyond the step. For the tween and the voice both bounds are 0, so no
// idling at all is accepted.
TEST_F(IdleTest, AStillScreenWaitsUnlessSomethingGoesOnFromFrameToFrame) {
    struct Case {
        std::string what;
        std::function<void(Starter&)> start;
        double atLeast, atMost;
    } cases[] = {
        {"nothing", [](Starter&) {}, 0.05, Engine::kIdleFrameSeconds},
        {"a step due soon", [](Starter& s) { s.object().StartTask(MarkAfter(s, 0.03)); }, 0.02,
         0.03},
        {"a step due later", [](Starter& s) { s.object().StartTask(MarkAfter(s, 5)); }, 0.05,
         Engine::kIdleFrameSeconds},
        {"a tween",
         [](Starter& s) {
             s.object().StartTask(MoveTo(s.object(), {300, 0, 0}, 2));
         },
         0, 0},
        {"a voice", [](Starter& s) { s.object().engine().audio().Play("voice/menu-play"); }, 0, 0},
    };
    for (const Case& c : cases) {
        Open(c.start);
        const double idle = engine.IdleSeconds();
        EXPECT_GE(idle, c.atLeast) << c.what;
        EXPECT_LE(idle, c.atMost) << c.what;
    }
}

TEST_F(IdleTest, AFingerOnTheScreenKeepsEveryFrame) {
    Open([](Starter&) {});
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    engine.input().HandleEvent(down);
    // No release is sent, so the finger is still down when the idle time is read.
    Frames(1);
    EXPECT_EQ(engine.IdleSeconds(), 0);
}

TEST_F(IdleTest, TimedStepsAndTweensKeepTheirTimeWhileTheScreenIdles) {
    Open([](Starter& s) {
        s.object().StartTask(MarkAfter(s, 1.25));
        s.object().StartTask(Sequence(MarkAfter(s, 2), MoveTo(s.object(), {300, 0, 0}, 0.5)));
    });
    const double opened = engine.time();
    // The tween starts at 2 s and takes 0.5 s, so it is over at 2.5 s, inside the 3 s run.
    RunIdling(3);
    ASSERT_EQ(marks.size(), 2u);
    // The margin is far below a frame's 0.017 s, so an idle wait that ran past a due step by even
    // one frame would fail here.
    EXPECT_NEAR(marks[0] - opened, 1.25, 1e-4);
    EXPECT_NEAR(marks[1] - opened, 2, 1e-4);
    EXPECT_EQ(engine.Find("Thing")->localPosition.x, 300);
}

}  // namespace
}  // namespace wr
