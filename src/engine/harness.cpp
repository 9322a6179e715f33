#include "engine/harness.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/asset_dir.h"

namespace wr {

HeadlessVideo::HeadlessVideo(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // before SDL starts its video
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without this SDL backs the window with a GL context (llvmpipe): slower, and it leaks.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("No offscreen video: ") + SDL_GetError());
    window_ = SDL_CreateWindow("Word Reef", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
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

HeadlessServices::HeadlessServices()
    : audio(clock, log, AssetDir(), false),
      headlessEngine(Services{clock, random, log, dataFolder, analytics, system}, audio, registry) {
    audio.Record();
}

Harness::Harness(const std::function<void(ScreenRegistry&)>& registerScreens)
    : Driver(headlessEngine), video_(1920, 1080) {
    if (registerScreens) registerScreens(registry);
    renderer_ = std::make_unique<Renderer>(video_.renderer(), log);
    headlessEngine.camera().SetOutputSize(1920, 1080);
    headlessEngine.input().SetScreenSize(1920, 1080);
}

Harness::~Harness() {
    renderer_.reset();
}

void Harness::Open(std::string_view name) {
    headlessEngine.LoadScreen(name);
    RunFrame();
}

void Harness::RunFrame() {
    clock.Advance(1.0 / 60);
    headlessEngine.Frame();
}

bool Harness::Screenshot(const std::string& pngPath) {
    renderer_->Draw(headlessEngine);
    return renderer_->SavePng(pngPath);
}

void Harness::MoveClock(double minutes) {
    clock.AddTicks(static_cast<int64_t>(minutes * DateTime::kTicksPerMinute));
}

}  // namespace wr
