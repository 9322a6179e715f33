// The fullest tank the shop's limits allow, with every list passed: 42 grown fish, the 19
// decorations and 40 portions of food. One frame of logic and physics (AquariumFrame) and its
// drawing at 1920 × 1080 with the software renderer (AquariumDraw).
#include <benchmark/benchmark.h>

#include "full_tank.h"

namespace wr {
namespace {

void AquariumFrame(benchmark::State& state) {
    FullTank tank;
    tank.OpenWithFood();
    for (auto _ : state) tank.h.RunFrame();
}
BENCHMARK(AquariumFrame)->Name("AquariumFrame/full")->Unit(benchmark::kMicrosecond);

void AquariumDraw(benchmark::State& state) {
    FullTank tank;
    tank.OpenWithFood();
    Renderer& renderer = tank.h.renderer();
    for (auto _ : state) {
        renderer.Invalidate();  // drawn whole, as a frame in which the fish swim is
        renderer.Draw(tank.h.engine());
        renderer.Present();
    }
}
BENCHMARK(AquariumDraw)->Name("AquariumDraw/full")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wr
