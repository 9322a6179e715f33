/*
 * Checks when the renderer reports that a frame needs drawing, and how it fades one screen into
 * the next. Both screens fill the window with a flat colour, so a single pixel at the centre tells
 * how much of each one shows. One test alters drawn state step by step and asks NeedsDrawing after
 * each step. The other keeps the ending screen's last frame through the engine's hook, then moves
 * time through the fade and samples the centre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/harness.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Two screens of one colour each; the window fades from one into the other.
struct ScreenChangeTest : ::testing::Test {
    Harness h{[](ScreenRegistry& r) {
        // The builders run later, when this list is gone, so each one holds a copy of its colour.
        for (const auto& [name, colour] :
             {std::pair{"Red", Color{255, 0, 0, 255}}, std::pair{"Blue", Color{0, 0, 255, 255}}})
            r.Add(name, [color = colour](Screen& s) {
                Object& o = s.Create("Background");
                o.size = {1920, 1080};
                o.Add<Image>("", color);
            });
    }};
    Renderer& renderer() { return h.renderer(); }
    // The colour at the centre of the frame drawn now.
    Color Centre() {
        renderer().Draw(h.engine());
        Uint32 p = 0;
        const SDL_Rect at{960, 540, 1, 1};
        SDL_RenderReadPixels(renderer().sdl(), &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and each cast drops the
        // bits above: 0xFFFF0000 gives 255, 0, 0. Alpha is set to 255, so comparisons look at
        // colour alone.
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    }
};

TEST_F(ScreenChangeTest, AFrameIsDrawnOnlyWhenSomethingDrawnHasChanged) {
    h.Open("Red");
    EXPECT_TRUE(renderer().NeedsDrawing(h.engine()));
    h.Frames(3);
    EXPECT_FALSE(renderer().NeedsDrawing(h.engine()));
    Object& background = *h.Find("Background");
    const std::vector<std::function<void()>> changes = {
        [&] { background.localPosition.x = 5; },
        [&] { background.Get<Image>()->color.a = 200; },
        [&] { background.AddChild("Label").Add<Text>("cat"); },
        [&] { background.children()[0]->Get<Text>()->text = "dog"; },
        [&] { background.children()[0]->SetActive(false); },
        [&] { background.Add<CanvasGroup>().alpha = 0.5f; },
        [&] { renderer().Invalidate(); },
    };
    // The order counts: the third change adds the label that the fourth and fifth reach as the
    // first child.
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        h.Frames(1);
        // Asking also takes note of the state: the first call reports the change, and the second,
        // with no draw between them, must find nothing new.
        EXPECT_TRUE(renderer().NeedsDrawing(h.engine())) << i;
        EXPECT_FALSE(renderer().NeedsDrawing(h.engine())) << i;
    }
}

TEST_F(ScreenChangeTest, ScreensFadeIntoEachOther) {
    // Without this kept frame the blue screen would have no red one to fade from.
    h.engine().onScreenEnding = [this] { renderer().KeepLastFrame(h.engine()); };
    h.Open("Red");
    EXPECT_EQ(Centre(), (Color{255, 0, 0, 255}));
    h.Open("Blue");
    EXPECT_GT(Centre().r, 230);  // the red screen still covers the blue one
    h.Wait(Renderer::kFadeSeconds / 2);
    const Color half = Centre();
    // Halfway, each colour should be near half of 255, about 128.
    EXPECT_NEAR(half.r, 128, 30);
    EXPECT_NEAR(half.b, 128, 30);
    EXPECT_TRUE(renderer().NeedsDrawing(h.engine()));
    h.Wait(Renderer::kFadeSeconds / 2);
    EXPECT_EQ(Centre(), (Color{0, 0, 255, 255}));
    // The answer is dropped on purpose. The call takes note of the finished fade, so that the
    // check below sees only what changes afterwards.
    renderer().NeedsDrawing(h.engine());
    h.Frames(2);
    EXPECT_FALSE(renderer().NeedsDrawing(h.engine()));  // the fade is over: nothing moves
}

}  // namespace
}  // namespace wr
