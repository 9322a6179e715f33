/*
 * Builds the fixtures that activity screens have in common, along with their short animations. The
 * Place functions create objects on the given screen, attach the components that drive them and
 * return one object for the caller to go on with. Motion is written as tasks that play tweens. The
 * fireworks and the progress bar hand theirs to DrawnStates, which ties them to a trigger or a
 * named value, while ShowGesture starts its own task on the hand it has just created.
 */
#include "activities/frame/activity_layout.h"

#include <algorithm>
#include <iterator>

#include "activities/frame/activity.h"
#include "activities/frame/activity_components.h"
#include "engine/drawn_states.h"
#include "engine/engine.h"
#include "engine/particle_burst.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace wr {

using namespace widgets;

namespace {

// The bursts go off one after another, a quarter of a second apart.
Task SendOutBursts(Object& fireworks) {
    for (auto& burst : fireworks.children()) {
        // A child without a ParticleBurst is passed over but still takes its quarter second. The
        // wait also follows the last burst, so the five bursts placed below keep the task running
        // for 1.25 s.
        if (auto* particles = burst->Get<ParticleBurst>()) particles->Play();
        co_await Wait(0.25);
    }
}

// The fill grows from the bar's left end to the new number of steps.
Task FillTo(Object& bar, int numCorrect) {
    // The fill has to be the bar's first child, as PlaceProgressBar makes it; a child created
    // before it would be stretched instead.
    Object& fill = *bar.children().front();
    const float part = float(std::clamp(numCorrect, 0, ProgressBar::kSteps)) / ProgressBar::kSteps;
    // Scaling works about the centre, so the fill must also shift left by half of the width it
    // lacks. On a bar 1000 wide with part 0.5, the fill is 500 wide and its centre goes to -250,
    // which spans -500 to 0. Both tweens share one duration and one ease so that scale and
    // position stay in step.
    return Together(ScaleTo(fill, {part, 1, 1}, 0.5, Ease::Out),
                    MoveTo(fill, {-bar.size.x / 2 * (1 - part), 0, 0}, 0.5, Ease::Out));
}

constexpr Vec2 kHandSize{200, 200};
// The fingertip is at the top middle of the picture.
Vec3 HandAt(Vec3 tip) {
    // Turns a fingertip position into the position of the picture's centre. With a height of 200
    // the offset is 200 * 114 / 256, about 89 units downward; z is dropped to 0.
    return {tip.x, tip.y - kHandSize.y * (128 - 14) / 256, 0};
}

Task Gesture(Object& hand, Vec3 from, Vec3 to, Ref<Object> carried) {
    co_await FadeTo(hand, 1, 0.3);
    co_await ScaleTo(hand, {0.85f, 0.85f, 1}, 0.2);
    constexpr double kDrag = 1.4;
    // The carried object moves by to - from rather than to `to` itself, so it keeps its offset
    // from the fingertip: from 0 to 300, an object at x 100 ends at 400. Both moves take kDrag
    // seconds, which keeps them together.
    if (carried)
        co_await Together(MoveTo(hand, HandAt(to), kDrag),
                          MoveTo(*carried, carried->localPosition + (to - from), kDrag));
    else if (to.x != from.x || to.y != from.y)
        co_await MoveTo(hand, HandAt(to), kDrag);
    co_await ScaleTo(hand, {1, 1, 1}, 0.2);
    co_await Wait(0.4);
    co_await FadeTo(hand, 0, 0.5);
    // Each call of ShowGesture creates its own hand, so the task removes it at the end; nothing
    // may use `hand` after this.
    hand.Destroy();
}

}  // namespace

void ShowGesture(Screen& screen, Vec3 from, Vec3 to, Object* carried) {
    Object& hand = screen.Create("PointingHand");
    hand.localPosition = HandAt(from);
    hand.size = kHandSize;
    hand.Add<Image>("PointingHand");
    CanvasGroup& group = hand.Add<CanvasGroup>();
    // Gesture begins by fading in, so the hand has to start transparent.
    group.alpha = 0;
    group.blocksPointer = false;  // the child may act at once
    hand.StartTask(Gesture(hand, from, to, Ref(carried)));
}

Object& PlaceHomeButton(Screen& screen, Activity& activity) {
    RepeatButton(screen, [activity = Ref(&activity)] { activity->RepeatDirections(); });
    return CornerButton(screen,
                        {.name = "LoadPlayerHome",
                         .color = kSand,
                         .picture = "IconHome",
                         .onClick = [activity = Ref(&activity)] { activity->LoadPlayerHome(); }},
                        Corner::TopLeft);
}

Object& PlaceCoinTracker(Screen& screen) {
    Object& tracker = screen.Create("CoinTracker");
    tracker.localPosition = {780, 430, 0};
    // The parts fit side by side in a width of 300: the coin covers x from -140 to -30 and the
    // label from -25 to 145.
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
                   .fontSize = CoinTracker::kFontSize,
                   .color = kWhite,
                   .bold = true})
        .Get<Text>()
        ->wrap = false;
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

    // The fireworks are an object of their own, not a child of the canvas, so the returned canvas
    // does not lead to them.
    Object& fireworks = screen.Create("Fireworks");
    constexpr Vec2 kBursts[] = {{-620, 220}, {600, 260}, {-380, -300}, {660, -220}, {0, 380}};
    constexpr Color kColors[] = {{255, 90, 90, 255},
                                 {255, 220, 80, 255},
                                 {120, 220, 255, 255},
                                 {180, 255, 120, 255},
                                 {255, 150, 230, 255}};
    for (Vec2 at : kBursts) {
        Object& burst = screen.Create("FireworksBurst", &fireworks);
        burst.localPosition = {at.x, at.y, 0};
        ParticleBurst& particles = burst.Add<ParticleBurst>();
        particles.colors.assign(std::begin(kColors), std::end(kColors));
        particles.count = 30;
        particles.size = 34;
    }
    fireworks.Add<Animator>();
    // The trigger runs the task on the fireworks object itself, whose children are the bursts made
    // above.
    fireworks.Add<DrawnStates>().triggers = {
        {"Start", [](Object& o) { o.StartTask(SendOutBursts(o)); }}};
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
    bar.Add<DrawnStates>().changes = {{"NumCorrect", FillTo}};
    return bar;
}

}  // namespace wr
