/*
 * Drives the engine with no visible window, one frame of logic per RunFrame. Drawing is separate:
 * the first call to renderer() starts SDL's video, so a run that takes no screenshot goes without
 * it.
 */
#include "engine/harness.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace wr {

HeadlessVideo::HeadlessVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // before SDL starts its video
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without this SDL backs the window with a GL context (llvmpipe): slower, and it leaks.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("No offscreen video: ") + SDL_GetError());
    window_ = SDL_CreateWindow("Word Reef", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    // The destructor does not run when a constructor throws, so what was made is undone here; the
    // error text is copied first, since later SDL calls may replace it.
    if (!renderer_) {
        const std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("No software renderer: " + error);
    }
}

HeadlessVideo::~HeadlessVideo() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

HeadlessServices::HeadlessServices(std::string assetDir)
    : audio(clock, log, std::move(assetDir), false),
      headlessEngine(Services{clock, random, log, dataFolder, analytics, system}, audio, registry) {
    audio.Record();
}

Harness::Harness(const std::function<void(ScreenRegistry&)>& registerScreens, std::string assetDir)
    : HeadlessServices(std::move(assetDir)), Driver(headlessEngine) {
    if (registerScreens) registerScreens(registry);
    // Camera and input share the size of the hidden window, so presses and pictures agree on where
    // things stand.
    headlessEngine.camera().SetOutputSize(HeadlessVideo::kWidth, HeadlessVideo::kHeight);
    headlessEngine.input().SetScreenSize(HeadlessVideo::kWidth, HeadlessVideo::kHeight);
}

Renderer& Harness::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(video_.emplace().renderer(), log);
    return *renderer_;
}

void Harness::RunFrame() {
    // The clock moves first because Frame reads its length from it; 1/60 s is under the engine's
    // 0.1 s cap, so none is cut.
    clock.Advance(1.0 / 60);
    headlessEngine.Frame();
    // A draw that failed in a controller, whose error the engine only logged, fails the frame.
    if (!random.fault().empty()) throw DriverError("random", random.fault());
}

bool Harness::Screenshot(const std::string& pngPath) {
    // No frame is run here, so the picture shows what the last one left.
    renderer().Draw(headlessEngine);
    return renderer().SavePng(pngPath);
}

void Harness::MoveClock(double minutes) {
    // Part minutes count: 0.5 adds half of kTicksPerMinute, and the cast drops any fraction of a
    // tick.
    clock.AddTicks(static_cast<int64_t>(minutes * DateTime::kTicksPerMinute));
}

}  // namespace wr
