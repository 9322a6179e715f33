/*
 * Checks dragging with FollowPointer, the search for a component up through the parents, and what
 * happens when a Ref outlives its object. Drag turns design positions into pixels through the
 * camera and plays a press, moves and a release over several frames. The Ref test uses one lost
 * object from a button click and from a timed step, and reads the log for both.
 */
#include <gtest/gtest.h>

#include "engine/follow_pointer.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace wr {
namespace {

struct Taker final : Behaviour {
    int presses = 0;
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

struct PointerTest : EngineFixture {
    void Drag(Vec2 from, Vec2 to) {
        auto screen = [&](Vec2 d) {
            const Vec3 s = engine.camera().WorldToScreen({d.x, d.y, 0});
            return Vec2{s.x, s.y};
        };
        engine.input().PointerDown(-1, screen(from));
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            // Four equal steps, the last exactly on the target: from (200, 100) to (-300, -200)
            // the first stop is (75, 25).
            engine.input().PointerMove(-1, screen(from + (to - from) * (i / 4.f)));
            Frames(1);
        }
        engine.input().PointerUp(-1, screen(to));
        Frames(1);
    }
};

// The food sits in a shifted, scaled tank at depth 10: dragged, it lands under the finger and
// keeps its depth; switched off, it stays and the press goes on to the tank.
TEST_F(PointerTest, AnObjectFollowsThePointerAtItsOwnDepthWhileItMayBeMoved) {
    registry.Add("A", [](Screen& s) {
        Object& tank = s.Create("Tank");
        tank.localPosition = {200, 100, 0};
        tank.localScale = {2, 2, 1};
        tank.Add<Taker>();
        Object& food = tank.AddChild("Food");
        food.localPosition = {0, 0, 10};
        food.size = {60, 60};
        food.Add<Image>("");
        food.Add<FollowPointer>();
    });
    engine.LoadScreen("A");
    Object& food = *engine.screen().Find("Food");
    // The food's local origin is the tank's position, so the drag starts on it at (200, 100).
    Drag({200, 100}, {-300, -200});
    EXPECT_NEAR(food.position().x, -300, 0.01);
    EXPECT_NEAR(food.position().y, -200, 0.01);
    EXPECT_FLOAT_EQ(food.position().z, 10);
    // Shift and scale are undone: (-300 - 200) / 2 = -250.
    EXPECT_NEAR(food.localPosition.x, -250, 0.01);  // in the tank's units

    food.Get<FollowPointer>()->enabled = false;
    Drag({-300, -200}, {0, 0});
    EXPECT_NEAR(food.position().x, -300, 0.01);
    // Only the second drag counts: FollowPointer took the first press, and once disabled it lets
    // the press go up to the tank.
    EXPECT_EQ(engine.screen().Find("Tank")->Get<Taker>()->presses, 1);
}

TEST_F(PointerTest, GetInParentFindsTheNearestFromTheObjectUp) {
    registry.Add("A", [](Screen& s) {
        Object& tank = s.Create("Tank");
        tank.Add<ScrollView>();
        Object& inner = tank.AddChild("Inner");
        inner.Add<ScrollView>();
        inner.AddChild("Food").AddChild("Crumb");
    });
    engine.LoadScreen("A");
    Screen& s = engine.screen();
    // The search passes Food and stops at Inner, before it reaches the Tank's own view.
    EXPECT_EQ(s.Find("Crumb")->GetInParent<ScrollView>(), s.Find("Inner")->Get<ScrollView>());
    // The object itself is looked at first.
    EXPECT_EQ(s.Find("Inner")->GetInParent<ScrollView>(), s.Find("Inner")->Get<ScrollView>());
    EXPECT_EQ(s.Find("Tank")->GetInParent<Button>(), nullptr);
}

// A button whose controller is gone: the click is an error in the log naming the button and the
// object it wanted, and the game goes on.
struct Chest final : Behaviour {
    void Open() { object().localAngle = 10; }
};

// Takes the Ref by value, so the coroutine keeps its own copy and can tell after the wait whether
// the chest is still there.
Task OpenLater(Ref<Chest> chest) {
    co_await Wait(1);
    chest->Open();
}

TEST_F(PointerTest, AGoneRefThrowsAndTheLogNamesWhoUsedIt) {
    registry.Add("A", [](Screen& s) {
        Chest& chest = s.Create("ChestController").Add<Chest>();
        Object& button = s.Create("OpenButton");
        button.size = {200, 200};
        button.Add<Button>().onClick = [chest = Ref(&chest)] { chest->Open(); };
        s.Create("Lid").StartTask(OpenLater(&chest));
    });
    engine.LoadScreen("A");
    Ref<Chest> chest = engine.screen().Find("ChestController")->Get<Chest>();
    TapAt({0, 0});
    // The click did this, as the timed step is not due until a second has passed.
    EXPECT_EQ(chest->object().localAngle, 10);

    chest->object().Destroy();
    // The frame lets the destruction finish before the Ref is tested.
    Frames(1);
    EXPECT_FALSE(chest);
    EXPECT_THROW(*chest, StaleRef);
    // A Ref that never had an object throws the same error as a stale one.
    EXPECT_THROW(Ref<Chest>()->Open(), StaleRef);
    TapAt({0, 0});
    EXPECT_TRUE(fake.log.Contains(
        "A controller on OpenButton ended with an error: a reference to ChestController was used "
        "after it was gone"));
    // Runs past the end of Lid's wait, so its step meets the missing chest.
    Seconds(1);
    EXPECT_TRUE(
        fake.log.Contains("A timed step of Lid ended with an error: a reference to "
                          "ChestController was used after it was gone"));
}

}  // namespace
}  // namespace wr
