#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset_dir.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "platform/platform.h"

namespace wr {

// Opens SDL's offscreen video with a software renderer, so no X server or GPU is needed: the
// headless program's window and the test harness's.
class HeadlessVideo {
  public:
    static constexpr int kWidth = 1920, kHeight = 1080;
    HeadlessVideo();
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
    explicit HeadlessServices(std::string assetDir);
};

// Runs screens headless for tests, with every platform service faked: the clock moves 1/60 s per
// frame, randomness is scripted (random: a draw with nothing queued fails the frame that made it,
// naming the range asked), files live in memory (dataFolder), sounds are only noted
// (audio.played()), log lines are kept (log). The offscreen window opens at the first picture
// asked for.
//   Harness h(RegisterMenuScreens);  h.Open("Home");  h.Tap("PlayButton");  h.Wait(3);
class Harness : public HeadlessServices, public Driver {
  public:
    // Sound clips are looked for in `assetDir`.
    explicit Harness(const std::function<void(ScreenRegistry&)>& registerScreens = {},
                     std::string assetDir = AssetDir());

    void RunFrame() override;
    bool Screenshot(const std::string& pngPath) override;
    void MoveClock(double minutes) override;
    void QueueRandom(int value) override { random.PushInt(value); }
    bool QuitRequested() override { return system.quitRequested; }
    Platform& platform() { return headlessEngine.platform(); }
    Renderer& renderer();

  private:
    std::optional<HeadlessVideo> video_;
    std::unique_ptr<Renderer> renderer_;  // goes before the window it draws into
};

}  // namespace wr
