#include <gtest/gtest.h>

#include "engine/follow_pointer.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace wr {
namespace {

// A view of 800 × 400 at the centre holding a content of 2000 × 1000 that starts at its top left,
// with a button on the content and a card far to the right, out of sight.
struct ScrollViewTest : EngineFixture {
    int clicks = 0;
    void SetUp() override {
        registry.Add("A", [this](Screen& s) {
            Object& view = s.Create("View");
            view.size = {800, 400};
            ScrollView& scroll = view.Add<ScrollView>();
            scroll.vertical = true;
            Object& content = view.AddChild("Content");
            content.size = {2000, 1000};
            scroll.content = &content;
            scroll.ScrollToStart();
            Object& button = content.AddChild("Button");
            button.localPosition = {-700, 400, 0};  // seen at (-100, 100)
            button.size = {160, 160};
            button.Add<Button>().onClick = [this] { ++clicks; };
            Object& card = content.AddChild("Card");
            card.localPosition = {500, 400, 0};  // at (1100, 100): outside the view
            card.size = {160, 160};
            card.Add<Button>().onClick = [this] { clicks += 100; };
        });
        engine.LoadScreen("A");
        Frames(1);
    }
    Vec2 ToScreen(Vec2 design) {
        const Vec3 s = engine.camera().WorldToScreen({design.x, design.y, 0});
        return {s.x, s.y};
    }
    // Presses at `from`, moves by `by` in `steps` frames, rests `rest` frames, lets go.
    void Drag(Vec2 from, Vec2 by, int steps = 4, int rest = 0) {
        engine.input().PointerDown(-1, ToScreen(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine.input().PointerMove(-1, ToScreen(from + by * (float(i) / steps)));
            Frames(1);
        }
        Frames(rest);
        engine.input().PointerUp(-1, ToScreen(from + by));
        Frames(1);
    }
    Vec3 content() { return engine.screen().Find("Content")->localPosition; }
    ScrollView& scroll() { return *engine.screen().Find("View")->Get<ScrollView>(); }
};

TEST_F(ScrollViewTest, TheContentsSizeBoundsTheScrollingOnBothAxes) {
    EXPECT_EQ(content(), (Vec3{600, -300, 0}));  // its top left at the view's
    const struct {
        Vec2 by;
        Vec3 at;
    } cases[] = {
        {{-300, 200}, {300, -100, 0}},    // follows the finger
        {{-2000, 2000}, {-600, 300, 0}},  // and stops at the far ends
        {{3000, -3000}, {600, -300, 0}},  // and back at the start
    };
    for (const auto& c : cases) {
        Drag({300, -100}, c.by, 4, 10);  // the finger rests before it lets go: no glide
        Seconds(1);
        EXPECT_EQ(content(), c.at) << c.by.x << ", " << c.by.y;
    }
    scroll().horizontal = false;
    Drag({300, -100}, {-300, 200}, 4, 10);
    EXPECT_EQ(content(), (Vec3{600, -100, 0}));  // only up and down
}

TEST_F(ScrollViewTest, AContentSmallerThanTheViewStaysAtItsTopLeft) {
    Object& c = *engine.screen().Find("Content");
    c.size = {500, 100};
    scroll().ScrollToStart();
    EXPECT_EQ(content(), (Vec3{-150, 150, 0}));
    Drag({0, 0}, {-200, -200}, 4, 10);
    EXPECT_EQ(content(), (Vec3{-150, 150, 0}));
}

TEST_F(ScrollViewTest, ATapOnAButtonInsidePressesItAndADragFromItScrolls) {
    Drag({-100, 100}, {8, 0});  // a wobbly tap, inside the dead zone
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content().x, 600);
    Drag({-100, 100}, {-200, 0}, 4, 10);
    EXPECT_EQ(clicks, 1);  // it scrolled instead
    EXPECT_EQ(content().x, 400);
    Drag({-100, 100}, {0, 0});  // the button moved away with the content: the view is pressed
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, WhatIsScrolledOutOfSightCannotBePressed) {
    engine.screen().Find("Card")->localPosition.x = 100;  // at (700, 100), past the view's edge
    Drag({700, 100}, {0, 0});
    EXPECT_EQ(clicks, 0);
    Drag({-100, 100}, {-1000, 0}, 4, 10);  // now at (-300, 100), inside
    Drag({-300, 100}, {0, 0});
    EXPECT_EQ(clicks, 100);
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowingDownAndATapStopsIt) {
    Drag({300, -100}, {-120, 0}, 3);  // 40 units a frame: 2400 a second
    const float released = content().x;
    EXPECT_LT(released, 480);  // on past where the finger let go
    Frames(5);
    const float first = released - content().x;
    const float at = content().x;
    Frames(5);
    const float second = at - content().x;
    EXPECT_GT(first, 100);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first);
    EXPECT_TRUE(scroll().gliding());
    engine.input().PointerDown(-1, ToScreen({300, -100}));
    Frames(1);
    const float stopped = content().x;
    Frames(10);
    EXPECT_EQ(content().x, stopped);
    engine.input().PointerUp(-1, ToScreen({300, -100}));
    Seconds(2);
    EXPECT_EQ(content().x, stopped);
}

TEST_F(ScrollViewTest, AChildThatTakesDragsIsDraggedAndTheViewStays) {
    Object& fish = *engine.screen().Find("Button");
    fish.Add<FollowPointer>();
    Drag({-100, 100}, {-200, -100});
    EXPECT_EQ(content(), (Vec3{600, -300, 0}));
    EXPECT_NEAR(fish.position().x, -300, 0.01);
    EXPECT_NEAR(fish.position().y, 0, 0.01);
}

}  // namespace
}  // namespace wr
