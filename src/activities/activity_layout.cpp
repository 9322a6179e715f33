#include "activities/activity_layout.h"

#include "activities/activity.h"
#include "activities/activity_components.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"

namespace wr {

using namespace menu_ui;

Object& PlaceHomeButton(Screen& screen, Activity& activity) {
    return BigButton(screen, nullptr, "LoadPlayerHome", {-820, 420}, {180, 180}, kSand, "IconHome",
                     "", [&activity] { activity.LoadPlayerHome(); });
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
    Label(screen, &tracker, "coinText", {60, 0}, {170, 120}, "0", 80, kWhite).Get<Text>()->bold =
        true;
    tracker.Add<CoinTracker>();
    return tracker;
}

Object& PlaceCongratsCanvas(Screen& screen) {
    Object& canvas = Panel(screen, nullptr, "CongratsCanvas", {1100, 620});
    Object& card = *canvas.children().back();
    for (float x : {-330.f, 0.f, 330.f}) {
        Object& star = screen.Create("CongratsStar", &card);
        star.localPosition = {x, x == 0 ? 160.f : 120.f, 0};
        star.size = {220, 220};
        star.Add<Image>("PassedList");
    }
    BoldLabel(screen, &card, "CongratsText", {0, -170}, {1000, 200}, "Great job!", 130, kInk);

    Object& fireworks = screen.Create("Fireworks");
    constexpr Vec2 kBursts[] = {{-620, 220}, {600, 260}, {-380, -300}, {660, -220}, {0, 380}};
    for (Vec2 at : kBursts) {
        Object& burst = screen.Create("FireworksBurst", &fireworks);
        burst.localPosition = {at.x, at.y, 0};
        burst.size = {360, 360};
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
    fill.size = bar.size;
    fill.localScale.x = 0;
    fill.Add<Image>("", kSand);
    bar.Add<ProgressBar>();
    return bar;
}

}  // namespace wr
