// One frame of the flash-card screen while a fish swims with its word and the shark waits out of
// its way: the controller, the swimmer, the shark, the zones' contacts and the labels
// (FlashCardsFrame), and a frame and its drawing at 1920 × 1080 with the software renderer
// (FlashCardsDraw), as the window draws while the fish swims or a finger drags; "drawn" is the
// share of the window drawn again a frame.
#include <benchmark/benchmark.h>

#include "activities/activities.h"
#include "core/game_manager.h"
#include "engine/harness.h"
#include "engine/renderer.h"

namespace wr {
namespace {

// The flash cards with a fish swimming: its directions said, the shark out of the water, so that
// no catch ends the screen however long the run.
void OpenFlashCards(Harness& h, GameManager& gm) {
    h.random.AnswerUnscriptedWithLowerBound();  // the game's draws, not looked at here
    gm.Awake();
    gm.MakeNewUsers();
    gm.SetPlayer(1);
    gm.CurrentWord = {7, 21, 64, 120, 301};
    h.Open("FlashCards");
    h.Wait(6.1);  // the directions, then the first fish
    h.Find("Shark")->SetPosition({3000, 3000, 0});
}

void FlashCardsFrame(benchmark::State& state) {
    Harness h(RegisterActivityScreens);
    GameManager::ResetClassWide();
    GameManager gm(h.platform());
    OpenFlashCards(h, gm);
    for (auto _ : state) h.RunFrame();
    if (h.engine().screenName() != "FlashCards" || !h.Find("GreenFish"))
        state.SkipWithError("the fish was caught");
    GameManager::ResetClassWide();
}
BENCHMARK(FlashCardsFrame)->Unit(benchmark::kMicrosecond);

void FlashCardsDraw(benchmark::State& state) {
    Harness h(RegisterActivityScreens);
    GameManager::ResetClassWide();
    GameManager gm(h.platform());
    OpenFlashCards(h, gm);
    Renderer& renderer = h.renderer();
    double drawn = 0;
    for (auto _ : state) {
        h.RunFrame();
        renderer.Draw(h.engine());
        renderer.Present();
        constexpr double kWindow = HeadlessVideo::kWidth * HeadlessVideo::kHeight;
        const auto& areas = renderer.drawnAreas();
        double pixels = areas ? 0 : kWindow;
        for (const SDL_Rect& area : areas.value_or(std::vector<SDL_Rect>{}))
            pixels += double(area.w) * area.h;
        drawn += pixels / kWindow;
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    if (h.engine().screenName() != "FlashCards" || !h.Find("GreenFish"))
        state.SkipWithError("the fish was caught");
    GameManager::ResetClassWide();
}
BENCHMARK(FlashCardsDraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wr
