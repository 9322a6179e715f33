/*
 * Builds the pieces that activity screens share: the home button, the coin display, the praise
 * overlay with its fireworks, and the progress bar. Where a component drives a piece, it is added
 * last, after the children its Awake looks for. The name of the bar's fill and the images of the
 * bursts are therefore relied on by those components and cannot be changed here alone.
 */
#include "activities/activity_layout.h"

#include "activities/activity.h"
#include "activities/activity_components.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace wr {

using namespace widgets;

// The click handler keeps a reference to the activity, so the activity must live as long as the
// button.
Object& PlaceHomeButton(Screen& screen, Activity& activity) {
    return CornerButton(screen,
                        {.name = "LoadPlayerHome",
                         .color = kSand,
                         .picture = "IconHome",
                         .onClick = [&activity] { activity.LoadPlayerHome(); }},
                        Corner::TopLeft);
}

Object& PlaceCoinTracker(Screen& screen) {
    Object& tracker = screen.Create("CoinTracker");
    tracker.localPosition = {780, 430, 0};
    tracker.size = {300, 140};
    tracker.Add<Image>("", Color{10, 30, 60, 150});
    Object& coin = screen.Create("CoinTrackerIcon", &tracker);
    coin.localPosition = {-85, 0, 0};
    coin.size = {110, 110};
    coin.Add<Image>("Coin");
    Label(screen, {.name = "coinText",
                   .parent = &tracker,
                   .at = {60, 0},
                   .size = {170, 120},
                   .text = "0",
                   .fontSize = 80,
                   .color = kWhite,
                   .bold = true});
    tracker.Add<CoinTracker>();
    return tracker;
}

Object& PlaceCongratsCanvas(Screen& screen) {
    auto [canvas, card] = Panel(screen, {.name = "CongratsCanvas", .cardSize = {1100, 620}});
    for (float x : {-330.f, 0.f, 330.f}) {
        Object& star = screen.Create("CongratsStar", &card);
        star.localPosition = {x, x == 0 ? 160.f : 120.f, 0};
        star.size = {220, 220};
        star.Add<Image>("PassedList");
    }
    Label(screen, {.name = "CongratsText",
                   .parent = &card,
                   .at = {0, -170},
                   .size = {1000, 200},
                   .text = "Great job!",
                   .fontSize = 130,
                   .bold = true});

    // Stands apart from the canvas and is not part of what is returned; it is reached through
    // Fireworks::PlayFireworks.
    Object& fireworks = screen.Create("Fireworks");
    constexpr Vec2 kBursts[] = {{-620, 220}, {600, 260}, {-380, -300}, {660, -220}, {0, 380}};
    for (Vec2 at : kBursts) {
        Object& burst = screen.Create("FireworksBurst", &fireworks);
        burst.localPosition = {at.x, at.y, 0};
        burst.size = {360, 360};
        // Fireworks::Burst fades each child through its Image, so every burst needs one.
        burst.Add<Image>("Fireworks");
    }
    fireworks.Add<Fireworks>();
    return canvas;
}

Object& PlaceProgressBar(Screen& screen) {
    Object& bar = screen.Create("ProgressBar");
    bar.localPosition = {0, 460, 0};
    bar.size = {1000, 60};
    bar.Add<Image>("", Color{10, 30, 60, 150});
    Object& fill = screen.Create("ProgressBarFill", &bar);
    // Takes the full width of the bar, because ProgressBar::Update scales the fill and works out
    // its left edge from the bar's size. The scale starts at 0, for no steps.
    fill.size = bar.size;
    fill.localScale.x = 0;
    fill.Add<Image>("", kSand);
    bar.Add<ProgressBar>();
    return bar;
}

}  // namespace wr
