/*
 * Checks everything that changes an object over time: easing curves, single tweens, sequences and
 * groups of them, pictures and tweens chosen by animator values, and particle bursts. A tween is a
 * task that writes one property of an object in each frame, so the tests let an exact time pass
 * and compare the property with a value worked out by hand. The tasks belong to the screen, and
 * its task count shows whether finished, stopped or orphaned tweens are really gone.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "engine/drawn_states.h"
#include "engine/particle_burst.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace wr {
namespace {

using TweenTest = EngineFixture;

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    const struct {
        Ease ease;
        float half;
    } cases[] = {{Ease::Linear, 0.5f},
                 {Ease::In, 0.25f},
                 {Ease::Out, 0.75f},
                 {Ease::InOut, 0.5f},
                 {Ease::OutBack, 1.0877f}};
    // The half-way values tell the curves apart, as all of them share both ends. In gives 0.5
    // squared, 0.25, and Out mirrors it at 0.75. OutBack is already beyond its goal at 1.0877 and
    // has to come back to 1, so a tween using it overshoots for a while.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_FLOAT_EQ(Eased(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(Eased(c.ease, 1), 1);
        EXPECT_NEAR(Eased(c.ease, 0.5f), c.half, 1e-4);
        EXPECT_FLOAT_EQ(Eased(c.ease, 2), 1);  // past the end stays at the end
    }
}

TEST_F(TweenTest, EachTweenReachesItsValueOnTimeAndStopsThere) {
    registry.Add("A", [](Screen& s) {
        Object& coin = s.Create("Coin");
        coin.Add<Image>("", Color{200, 100, 0, 255});
        // The five tweens run side by side on one object without disturbing each other, since each
        // writes a different property. FadeTo changes the alpha of a CanvasGroup, which it
        // supplies itself as the coin has none, while ColorTo changes the Image.
        coin.StartTask(MoveTo(coin, {100, -200, 10}, 1, Ease::Linear));
        coin.StartTask(ScaleTo(coin, {3, 3, 1}, 0.5, Ease::Linear));
        coin.StartTask(RotateBy(coin, 90, 1, Ease::Linear));
        coin.StartTask(FadeTo(coin, 0, 1, Ease::Linear));
        coin.StartTask(ColorTo(coin, {0, 100, 200, 55}, 1, Ease::Linear));
    });
    engine.LoadScreen("A");
    Object& coin = *engine.screen().Find("Coin");
    // A quarter of the way x is 25 of 100. The scale takes only 0.5 s, so it is half-way from 1 to
    // 3, at 2, while z has the goal 1 and does not move.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(coin.localPosition.x, 25);
    EXPECT_FLOAT_EQ(coin.localScale.x, 2);
    EXPECT_FLOAT_EQ(coin.localScale.z, 1);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(coin.localPosition.y, -100);
    EXPECT_FLOAT_EQ(coin.localScale.x, 3);
    EXPECT_FLOAT_EQ(coin.localAngle, 45);
    EXPECT_FLOAT_EQ(coin.Get<CanvasGroup>()->alpha, 0.5f);
    // Each channel is half-way, alpha included: 200 to 0 gives 100, 0 to 200 gives 100, and 255 to
    // 55 gives 155.
    EXPECT_EQ(coin.Get<Image>()->color, (Color{100, 100, 100, 155}));
    Seconds(0.5);
    EXPECT_EQ(coin.localPosition, (Vec3{100, -200, 10}));
    EXPECT_FLOAT_EQ(coin.localAngle, 90);
    EXPECT_EQ(coin.Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(coin.Get<Image>()->color, (Color{0, 100, 200, 55}));
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
    // Moves the coin by hand after the end; a tween still at work would put it back at its goal in
    // the next frames.
    coin.localPosition = {};
    Frames(2);
    EXPECT_EQ(coin.localPosition, Vec3{});  // a finished tween holds nothing
}

// A sequence takes each step from where the last one left the object; steps side by side end
// together, and what follows starts in the frame the longest of them ends.
class Swimmer final : public Behaviour {
  public:
    // Takes the engine time at the end of each of the two stages. The vector belongs to the test.
    std::vector<double>* marks;
    explicit Swimmer(std::vector<double>* marks) : marks(marks) {}
    void Start() override { StartTask(Swim()); }
    Task Swim() {
        Object& me = object();
        // Both moves are made before either runs, so each has to read its starting point when its
        // turn comes. If the second read it when made, it would start from the origin and x would
        // not stay at 100.
        co_await Sequence(MoveTo(me, {100, 0, 0}, 0.5, Ease::Linear),
                          MoveTo(me, {100, 100, 0}, 0.5, Ease::Linear));
        marks->push_back(time());
        // The parts last 1 s, 0.5 s and 0.25 + 0.25 s, so the group takes 1 s and the second mark
        // falls 2 s after the start.
        co_await Together(RotateBy(me, 180, 1), ScaleTo(me, {2, 2, 2}, 0.5),
                          Sequence(FadeTo(me, 0, 0.25), FadeTo(me, 1, 0.25)));
        marks->push_back(time());
    }
};

TEST_F(TweenTest, SequencesFollowOnAndTogetherEndsWithTheLongest) {
    std::vector<double> marks;
    registry.Add("A", [&](Screen& s) { s.Create("Fish").Add<Swimmer>(&marks); });
    engine.LoadScreen("A");
    Frames(1);  // Start runs in the first frame
    const double start = engine.time();
    Object& fish = *engine.screen().Find("Fish");
    Seconds(0.75);
    // 0.75 s is half-way through the second move: x is kept from the first, y has done 50 of 100.
    EXPECT_EQ(fish.localPosition, (Vec3{100, 50, 0}));
    Seconds(0.25);
    ASSERT_EQ(marks.size(), 1u);
    // The margin is far smaller than a frame, so even a single frame lost between two steps would
    // fail here.
    EXPECT_NEAR(marks[0] - start, 1, 1e-9);
    Seconds(0.5);
    EXPECT_EQ(fish.localScale, (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(fish.Get<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(fish.localAngle, 90);
    // The scale and the fades are done at 1.5 s, but the turn is only at 90 of 180, so the group
    // must not have ended yet.
    EXPECT_EQ(marks.size(), 1u);
    Seconds(0.5);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1] - start, 2, 1e-9);
    EXPECT_FLOAT_EQ(fish.localAngle, 180);
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

// The controller moves a coin that is taken away half-way, then a screen change ends the rest;
// under the sanitizers nothing touches freed memory.
class Mover final : public Behaviour {
  public:
    bool* after;
    explicit Mover(bool* after) : after(after) {}
    void Start() override { StartTask(Fly()); }
    Task Fly() {
        // This reference is good only while the coin lives. The coin may be gone when the await
        // below returns, so nothing after it uses the reference.
        Object& coin = *screen().Find("Coin");
        co_await Together(MoveTo(coin, {0, 500, 0}, 1), FadeTo(coin, 0, 1));
        *after = true;
        // Turns the controller itself and lasts 10 s, so it is still running when the screen
        // changes. It is the one task counted before that.
        co_await RotateBy(object(), 360, 10);
    }
};

TEST_F(TweenTest, ATweenEndsWithItsObjectAndNothingOutlivesTheScreen) {
    bool after = false;
    registry.Add("A", [&](Screen& s) {
        s.Create("Coin");
        s.Create("Controller").Add<Mover>(&after);
    });
    registry.Add("B", [](Screen&) {});
    engine.LoadScreen("A");
    Seconds(0.5);
    engine.screen().Find("Coin")->Destroy();
    // Only two frames after the coin goes, at about 0.53 s, the wait is over. The tweens would
    // have taken until 1 s, so it was the loss of the coin that ended them.
    Frames(2);
    EXPECT_TRUE(after);  // the awaiting step goes on without the coin
    EXPECT_EQ(engine.screen().tasks().Count(), 1u);
    engine.LoadScreen("B");
    Frames(1);
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

TEST_F(TweenTest, AStoppedTaskIsNotResumed) {
    registry.Add("A", [](Screen& s) {
        Object& o = s.Create("Shell");
        // Stopped in the same breath as it is started. A full second later, when the move would
        // have reached 100, the object must still be at the origin.
        s.tasks().Stop(o.StartTask(MoveTo(o, {100, 0, 0}, 1, Ease::Linear)));
    });
    engine.LoadScreen("A");
    Seconds(1);
    EXPECT_EQ(engine.screen().Find("Shell")->localPosition, Vec3{});
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

// Swings up by 10 degrees and back again, once a second, and never returns by itself. It ends only
// when its task is stopped or its object goes.
Task Bob(Object& o) {
    for (;;) {
        co_await RotateBy(o, 10, 0.5);
        co_await RotateBy(o, -10, 0.5);
    }
}

// A chest whose picture, swing and fill all follow from animator values, with one test for each.
// It starts with isIdle set, so Bob is already running after SetUp's frame.
struct DrawnStatesTest : EngineFixture {
    Object* chest = nullptr;
    // Every value for which the NumCorrect change was called, in order.
    std::vector<int> filled;
    int fired = 0;
    void SetUp() override {
        registry.Add("A", [this](Screen& s) {
            Object& o = s.Create("chest");
            o.Add<Image>("TreasureChestClosed");
            o.Add<Animator>().SetBool("isIdle", true);
            DrawnStates& d = o.Add<DrawnStates>();
            // The order is the priority: the first entry whose condition holds wins. Gold
            // therefore stands above idle and closed, and the open chest, in last place, shows
            // when none of the three flags is set.
            d.states = {{"isGold", 1, "TreasureChestGold"},
                        {"isIdle", 1, "TreasureChestClosed", Bob},
                        {"isClosed", 1, "TreasureChestClosed"},
                        {"", 0, "TreasureChestOpen"}};
            d.changes = {{"NumCorrect", [this](Object& bar, int n) {
                              filled.push_back(n);
                              return ScaleTo(bar, {n / 10.f, 1, 1}, 0.5, Ease::Linear);
                          }}};
            d.triggers = {{"Start", [this](Object&) { ++fired; }}};
            // The screen owns the object, so this pointer is good only while screen A stays
            // loaded.
            chest = &o;
        });
        engine.LoadScreen("A");
        Frames(1);
    }
    Animator& animator() { return *chest->Get<Animator>(); }
    const std::string& picture() { return chest->Get<Image>()->sprite; }
};

TEST_F(DrawnStatesTest, TheFirstStateThatHoldsGivesThePicture) {
    const struct {
        bool idle, closed, gold;
        const char* picture;
    } cases[] = {{true, false, false, "TreasureChestClosed"},
                 {false, false, false, "TreasureChestOpen"},
                 {false, true, false, "TreasureChestClosed"},
                 {false, true, true, "TreasureChestGold"},
                 {true, true, true, "TreasureChestGold"}};
    // Sets all three flags each time, so no case inherits one from the case before. The last case
    // has all of them on, and gold still wins.
    for (const auto& c : cases) {
        animator().SetBool("isIdle", c.idle);
        animator().SetBool("isClosed", c.closed);
        animator().SetBool("isGold", c.gold);
        Frames(1);
        EXPECT_EQ(picture(), c.picture) << c.idle << c.closed << c.gold;
    }
}

TEST_F(DrawnStatesTest, AStatesTweenRunsWhileItHoldsAndStopsWithIt) {
    // One swing takes 1 s: up to 10 at 0.5 s, back to 0 at 1 s, and on the way up again at 1.25 s,
    // where the flag is cleared. The margins allow for the frame already run in SetUp.
    Seconds(0.5);
    EXPECT_NEAR(chest->localAngle, 10, 0.5);
    Seconds(0.5);
    EXPECT_NEAR(chest->localAngle, 0, 0.5);
    Seconds(0.25);
    animator().SetBool("isIdle", false);
    Frames(1);
    const float stoppedAt = chest->localAngle;
    EXPECT_GT(stoppedAt, 1);
    Seconds(1);
    // The angle stays where the swing was cut off; leaving a state does not turn the object back.
    EXPECT_EQ(chest->localAngle, stoppedAt);
    EXPECT_EQ(picture(), "TreasureChestOpen");
    EXPECT_EQ(engine.screen().tasks().Count(), 0u);
}

TEST_F(DrawnStatesTest, ChangesPlayTheirTweenWithTheNewValueAndTriggersFireOnce) {
    // An integer never set counts as 0, so setting it to 0 changes nothing.
    animator().SetInteger("NumCorrect", 0);
    Frames(1);
    EXPECT_TRUE(filled.empty());  // no change, no tween
    animator().SetInteger("NumCorrect", 4);
    Frames(1);
    Seconds(0.25);
    animator().SetInteger("NumCorrect", 6);  // the next answer cuts the fill short
    // Longer than the 0.5 s the new fill takes, so it ends at 6 / 10 = 0.6. The first fill, on its
    // way to 0.4, was dropped after about half its time.
    Seconds(0.6);
    EXPECT_EQ(filled, (std::vector<int>{4, 6}));
    EXPECT_FLOAT_EQ(chest->localScale.x, 0.6f);

    animator().SetTrigger("Start");
    // Several frames pass, yet the trigger fires once: DrawnStates uses it up when it fires, which
    // is why ConsumeTrigger finds nothing afterwards.
    Frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(animator().ConsumeTrigger("Start"));
}

TEST_F(TweenTest, ABurstFliesOutFadesAndIsGone) {
    registry.Add("A", [](Screen& s) {
        Object& o = s.Create("Fireworks");
        o.localPosition = {0, 200, 0};
        ParticleBurst& burst = o.Add<ParticleBurst>();
        burst.count = 12;
        burst.colors = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    });
    engine.LoadScreen("A");
    Object& fireworks = *engine.screen().Find("Fireworks");
    ParticleBurst& burst = *fireworks.Get<ParticleBurst>();
    burst.Play();
    // The particles are children of the object and exist as soon as Play returns, before any frame
    // has run.
    ASSERT_EQ(fireworks.children().size(), 12u);
    EXPECT_EQ(fireworks.children()[1]->Get<Image>()->color, (Color{0, 0, 255, 255}));
    // The three checks follow the burst through its life: at 0.5 s it is wide but still fully
    // opaque, at 1.1 s less than half visible, and at 1.6 s removed.
    Seconds(0.5);
    float furthest = 0;
    // Particle positions are relative to the burst, so this measures the distance flown and leaves
    // out the object's own height of 200.
    for (auto& p : fireworks.children())
        furthest = std::max(furthest, std::hypot(p->localPosition.x, p->localPosition.y));
    EXPECT_GT(furthest, 150);
    EXPECT_EQ(fireworks.children()[0]->Get<Image>()->color.a, 255);
    Seconds(0.6);
    EXPECT_LT(fireworks.children()[0]->Get<Image>()->color.a, 128);
    Seconds(0.5);
    EXPECT_EQ(burst.flying(), 0u);
    EXPECT_TRUE(fireworks.children().empty());
}

}  // namespace
}  // namespace wr
