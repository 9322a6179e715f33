// A tour of the screens with the fullest tank's player, each screen drawn for a second at
// 1920 × 1080 with the software renderer and faded into the next as the window does. The game
// selection screens are left out: they choose new words, and with every list passed and each draw
// answering its lower bound they find none. Counts the process's peak memory over the tour
// (peak_MB) and what it holds at the end (end_MB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/screens.h"
#include "full_tank.h"

namespace wr {
namespace {

// A line of /proc/self/status ("VmHWM", "VmRSS") in megabytes; 0 where there is none.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

void ScreenTour(benchmark::State& state) {
    FullTank tank(RegisterScreens);
    tank.gm.CurrentWord = {7, 21, 64, 120, 301};
    Harness& h = tank.h;
    Renderer& renderer = h.renderer();
    h.engine().onScreenEnding = [&] { renderer.KeepLastFrame(h.engine()); };
    double peak = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
        for (const char* screen : {"Home",
                                   "SelectAUser",
                                   "PlayerHome",
                                   "Aquarium",
                                   "SelectAFish",
                                   "FlashCards",
                                   "MatchingShells",
                                   "Mermaid",
                                   "FlashCardQuiz",
                                   "QuizHidingCrab",
                                   "SandSpelling",
                                   "OpenTreasureChest",
                                   "Achievements",
                                   "AchievementsByList",
                                   "GetCoins",
                                   "ParentPortalSelectUser",
                                   "ParentPortalWordLists",
                                   "EnterName",
                                   "LandingPage",
                                   "Home"}) {
            h.Open(screen);
            for (int frame = 0; frame < 60; ++frame) {
                h.RunFrame();
                renderer.Draw(h.engine());
                renderer.Present();
            }
        }
        peak = std::max(peak, StatusMegabytes("VmHWM"));
    }
    state.counters["peak_MB"] = peak;
    state.counters["end_MB"] = StatusMegabytes("VmRSS");
}
BENCHMARK(ScreenTour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wr
