#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "platform/platform.h"

namespace wr {

// Opens SDL's offscreen video with a software renderer, so no X server or GPU is needed.
class HeadlessVideo {
  public:
    HeadlessVideo(int width, int height);
    ~HeadlessVideo();
    HeadlessVideo(const HeadlessVideo&) = delete;
    HeadlessVideo& operator=(const HeadlessVideo&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The faked services of a headless run, made before the engine that uses them.
struct HeadlessServices {
    FakeClock clock;
    ScriptedRandom random;
    CapturingLog log;
    MemoryDataFolder dataFolder;
    RecordingAnalytics analytics;
    RecordingSystem system;
    ScreenRegistry registry;
    Audio audio;
    Engine headlessEngine;  // also Driver::engine()
    HeadlessServices();
};

// Runs screens headless for tests, with every platform service faked: the clock moves 1/60 s per
// frame, randomness is scripted (random), files live in memory (dataFolder), sounds are only
// noted (audio.played()), log lines are kept (log).
//   Harness h(RegisterMenuScreens);  h.Open("Home");  h.Tap("PlayButton");  h.Wait(3);
class Harness final : public HeadlessServices, public Driver {
  public:
    explicit Harness(const std::function<void(ScreenRegistry&)>& registerScreens = {});
    ~Harness() override;

    // Loads the screen at once and runs its first frame.
    void Open(std::string_view name);
    void RunFrame() override;
    bool Screenshot(const std::string& pngPath) override;
    void MoveClock(double minutes) override;
    void QueueRandom(int value) override { random.PushInt(value); }
    bool QuitRequested() override { return system.quitRequested; }
    Platform& platform() { return headlessEngine.platform(); }
    Renderer& renderer() { return *renderer_; }

  private:
    HeadlessVideo video_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace wr
