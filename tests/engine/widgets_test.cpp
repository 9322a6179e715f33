/*
 * Checks the ready-made parts that screens are built from: big buttons, panels, and the sums that
 * place things in corners and grids. A widget is described by a struct of named fields and built
 * into a screen, where its parts get names derived from its own, such as PlayButtonText or
 * PopCard. The tests find the parts by those names and tap at positions as a finger would, so they
 * also cover which object receives a press.
 */
#include "engine/widgets.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine_fixture.h"

namespace wr {
namespace {

using namespace widgets;

struct WidgetsTest : EngineFixture {
    // Builds a screen from `build` and runs its first frame.
    void Show(std::function<void(Screen&)> build) {
        registry.Add("Widgets", std::move(build));
        engine.LoadScreen("Widgets");
        Frames(1);
    }
    // The object's place on the canvas, not its offset from its parent. The name must exist, as
    // the result of Find is used unchecked.
    Vec2 At(std::string_view name) {
        const Vec3 p = engine.Find(name)->position();
        return {p.x, p.y};
    }
};

TEST_F(WidgetsTest, AButtonSaysItsSoundAndCallsItsOperation) {
    int clicks = 0;
    Show([&](Screen& s) {
        BigButton(s, {.name = "PlayButton",
                      .at = {100, 40},
                      .size = {620, 280},
                      .picture = "IconPlay",
                      .word = "Play",
                      .sound = "voice/play",
                      .onClick = [&clicks] { ++clicks; }});
    });
    Object& button = *engine.Find("PlayButton");
    EXPECT_EQ(button.size, (Vec2{620, 280}));
    EXPECT_EQ(engine.Find("PlayButtonText")->Get<Text>()->text, "Play");
    EXPECT_EQ(engine.Find("PlayButtonIcon")->Get<Image>()->sprite, "IconPlay");
    TapAt(At("PlayButtonIcon"));  // the picture belongs to the button
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(audio.WasPlayed("voice/play"));
}

TEST_F(WidgetsTest, AClearButtonWithAPictureIsThePictureInItsOwnColours) {
    Show([](Screen& s) {
        BigButton(s,
                  {.name = "Shell", .size = {300, 280}, .color = kClear, .picture = "ShellClosed"});
    });
    // With a clear colour the picture goes onto the button's own Image at full alpha. If it took
    // the alpha of kClear it could not be seen, and no separate icon object is made.
    const Image& image = *engine.Find("Shell")->Get<Image>();
    EXPECT_EQ(image.sprite, "ShellClosed");
    EXPECT_EQ(image.color.a, 255);
    EXPECT_EQ(engine.Find("ShellIcon"), nullptr);
}

TEST_F(WidgetsTest, AButtonSmallerThanAFingertipIsRefusedWhereItIsMade) {
    Screen screen(engine, "Buttons");
    // Each size falls short on one side only, so width and height are shown to be checked
    // separately.
    for (Vec2 size : {Vec2{149, 300}, Vec2{300, 149}})
        EXPECT_THROW(BigButton(screen, {.name = "Tiny", .size = size}), std::invalid_argument)
            << size.x << " x " << size.y;
    // The size is checked before anything is created, so a refused button leaves no half-built
    // object in the screen.
    EXPECT_EQ(screen.Find("Tiny"), nullptr);
    // The limit itself is allowed.
    EXPECT_NO_THROW(BigButton(screen, {.name = "Smallest", .size = {kMinTouch, kMinTouch}}));
}

TEST_F(WidgetsTest, CornersAndGridsPlaceButtonsInsideTheCanvas) {
    const struct {
        Corner corner;
        int step;
        Vec2 at;
    } corners[] = {{Corner::TopLeft, 0, {-840, 420}},
                   {Corner::TopLeft, 1, {-660, 420}},
                   {Corner::TopRight, 0, {840, 420}},
                   {Corner::BottomLeft, 0, {-840, -420}},
                   {Corner::BottomRight, 1, {660, -420}}};
    // The first place lies 120 in from both edges of a 1920 x 1080 canvas: 960 - 120 = 840 and 540
    // - 120 = 420. Each step moves 180 sideways towards the middle, so the sign depends on the
    // corner: -840 becomes -660 on the left, 840 becomes 660 on the right.
    for (const auto& c : corners) EXPECT_EQ(AtCorner(c.corner, c.step), c.at) << c.step;

    // Cell plus gap gives a pitch of 160 x 120. Columns lie at -160, 0 and 160, and rows 60 above
    // and below the centre's -100, at -40 and -160. Cells count along the rows from the top left,
    // so 3 begins the second row.
    const Grid grid{
        .center = {0, -100}, .columns = 3, .rows = 2, .cell = {150, 100}, .gap = {10, 20}};
    const struct {
        int i;
        Vec2 at;
    } cells[] = {
        {0, {-160, -40}}, {1, {0, -40}}, {2, {160, -40}}, {3, {-160, -160}}, {5, {160, -160}}};
    for (const auto& c : cells) EXPECT_EQ(grid.At(c.i), c.at) << "cell " << c.i;
}

TEST_F(WidgetsTest, APanelKeepsTapsFromTheScreenBelow) {
    int below = 0;
    Show([&](Screen& s) {
        BigButton(s, {.name = "Below", .onClick = [&below] { ++below; }});
        // Made after the button, so it lies above it. Neither is given a place, and both cover the
        // centre, where the taps go.
        Panel(s, {.name = "Pop", .cardSize = {600, 400}});
    });
    EXPECT_TRUE(engine.Find("PopCard"));
    TapAt({0, 0});
    EXPECT_EQ(below, 0);
    engine.Find("Pop")->Get<CanvasGroup>()->Hide();
    // The same tap now gets through, which proves that the button was there all along and only the
    // panel had kept the first one from it.
    TapAt({0, 0});
    EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace wr
