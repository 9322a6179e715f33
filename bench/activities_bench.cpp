// One frame of the flash-card screen while a fish swims with its word and the shark waits out of
// its way: the controller, the swimmer, the shark, the zones' contacts and the labels
// (FlashCardsFrame).
#include <benchmark/benchmark.h>

#include "activities/activities.h"
#include "core/game_manager.h"
#include "engine/harness.h"

namespace wr {
namespace {

void FlashCardsFrame(benchmark::State& state) {
    Harness h(RegisterActivityScreens);
    h.random.AnswerUnscriptedWithLowerBound();  // the game's draws, not looked at here
    GameManager::ResetClassWide();
    GameManager gm(h.platform());
    gm.Awake();
    gm.MakeNewUsers();
    gm.SetPlayer(1);
    gm.CurrentWord = {7, 21, 64, 120, 301};
    h.Open("FlashCards");
    h.Wait(6.1);  // the directions, then the first fish
    // Out of the water, so that no catch ends the screen however long the run.
    h.Find("Shark")->SetPosition({3000, 3000, 0});
    for (auto _ : state) h.RunFrame();
    if (h.engine().screenName() != "FlashCards" || !h.Find("GreenFish"))
        state.SkipWithError("the fish was caught");
    GameManager::ResetClassWide();
}
BENCHMARK(FlashCardsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wr
