#include <gtest/gtest.h>

#include <vector>

#include "activities/activities.h"
#include "activity_fixture.h"
#include "engine/renderer.h"

namespace wr {
namespace {

// The game's own screens drawn as the window draws them, frame after frame: each frame drawn in
// part over the last is the frame drawn whole.
struct DrawnInPartTest : ActivityFixture {
    DrawnInPartTest() {
        RegisterActivityScreens(registry);
        fake.random.AnswerUnscriptedWithLowerBound();  // where the fish swim, not looked at here
    }
    int inPart = 0;  // frames drawn in part
    std::vector<Uint32> Drawn() {
        renderer().Draw(engine);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer().sdl(), &w, &h);
        std::vector<Uint32> pixels(size_t(w) * h);
        SDL_RenderReadPixels(renderer().sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             w * 4);
        return pixels;
    }
    void ExpectFrameAsWhole(int frame) {
        const std::vector<Uint32> shown = Drawn();
        if (renderer().drawnAreas()) ++inPart;
        renderer().Invalidate();
        EXPECT_TRUE(shown == Drawn()) << "frame " << frame << " on " << ScreenName();
    }
    Vec2 OnScreen(Vec3 design) {
        const Vec3 s = engine.camera().WorldToScreen(design);
        return {s.x, s.y};
    }
};

// The shark dragged round while a fish swims with its word, and let go.
TEST_F(DrawnInPartTest, FlashCardsWhileTheSharkIsDragged) {
    Open("FlashCards");
    Seconds(6.1);  // the directions, then the first fish
    ASSERT_NE(engine.Find("GreenFish"), nullptr);
    Drawn();
    const Vec3 start = engine.Find("Shark")->position();
    engine.input().PointerDown(-1, OnScreen(start));
    for (int frame = 0; frame < 16; ++frame) {
        engine.input().PointerMove(-1, OnScreen(start + Vec3{40.f * frame, 24.f * frame, 0}));
        Frames(1);
        ExpectFrameAsWhole(frame);
    }
    engine.input().PointerUp(-1, OnScreen(engine.Find("Shark")->position()));
    Frames(1);
    ExpectFrameAsWhole(16);
    EXPECT_GT(inPart, 12);
}

// The player's home as it greets the player and a finger presses Play, then slides off it.
TEST_F(DrawnInPartTest, ThePlayersHome) {
    Open("PlayerHome");
    Drawn();
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 10)
            engine.input().PointerDown(-1, OnScreen(engine.Find("PlayButton")->position()));
        if (frame == 12) engine.input().PointerMove(-1, OnScreen({0, -2000, 0}));  // off it
        if (frame == 14) engine.input().PointerUp(-1, OnScreen({0, -2000, 0}));
        Frames(1);
        ExpectFrameAsWhole(frame);
    }
    EXPECT_GT(inPart, 0);
}

}  // namespace
}  // namespace wr
