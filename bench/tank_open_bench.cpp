// Opening a tank of 1,000 records, as an edited or damaged save may hold: eggs still growing, or
// grown fish last fed a day ago (each opening marks them hungry). TankOpen times the screen's
// set-up and its first frame and counts the saves it made; TankFrame is a frame after that.
#include <benchmark/benchmark.h>

#include <memory>

#include "aquarium/aquarium.h"
#include "core/game_manager.h"
#include "engine/harness.h"

namespace wr {
namespace {

enum class Kind { Eggs, Grown };

struct BigTank {
    Harness h{RegisterAquariumScreens};
    GameManager gm{h.platform()};
    Bytes file;

    explicit BigTank(Kind kind) {
        h.random.AnswerUnscriptedWithLowerBound();  // the fish's places and swims
        GameManager::ResetClassWide();
        gm.Awake();
        gm.MakeNewUsers();
        gm.SetPlayer(1);
        User& player = *gm.GetPlayer();
        const DateTime start = h.clock.Now().AddMinutes(kind == Kind::Eggs ? 0 : -2000);
        for (int i = 0; i < 1000; ++i) {
            const DateTime made{start.ticks + i + 1};
            player.GetRewards().push_back(std::make_shared<CommonFish>(
                kind == Kind::Eggs ? "Green Fish Egg" : "Green Fish", 120, 60, made, made));
        }
        gm.Save();
        file = *h.dataFolder.Read("playerInfo.dat");
        h.MoveClock(20);  // the grown fish are hungry at every opening, the eggs still grow
        h.registry.Add("PlayerHome", [](Screen&) {});
        h.Open("Aquarium");
        h.RunFrame();
    }
    ~BigTank() { GameManager::ResetClassWide(); }

    // The player as the save file holds them, the tank not yet open.
    void Reload() {
        h.Open("PlayerHome");
        h.dataFolder.Write("playerInfo.dat", file);
        gm.Load();
        gm.SetPlayer(1);
    }
};

void TankOpen(benchmark::State& state, Kind kind) {
    BigTank tank(kind);
    int64_t saves = 0, opened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tank.Reload();
        const int before = tank.h.dataFolder.writeCount;
        state.ResumeTiming();
        tank.h.Open("Aquarium");
        tank.h.RunFrame();
        state.PauseTiming();
        saves += tank.h.dataFolder.writeCount - before;
        ++opened;
        state.ResumeTiming();
    }
    state.counters["saves"] = double(saves) / double(opened);
}
BENCHMARK_CAPTURE(TankOpen, eggs, Kind::Eggs)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(TankOpen, grown, Kind::Grown)->Unit(benchmark::kMillisecond)->Iterations(2);

void TankFrame(benchmark::State& state, Kind kind) {
    BigTank tank(kind);
    for (auto _ : state) tank.h.RunFrame();
}
BENCHMARK_CAPTURE(TankFrame, eggs, Kind::Eggs)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(TankFrame, grown, Kind::Grown)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace wr
