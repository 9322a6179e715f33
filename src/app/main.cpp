// The program: the window, the platform services, the screens and the frame loop.
#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/screens.h"
#include "app/scriptable_random.h"
#include "app/shiftable_clock.h"
#include "app/window_renderer.h"
#include "app/window_size.h"
#include "core/game_manager.h"
#include "engine/asset_dir.h"
#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/harness.h"
#include "engine/picture_catalogue.h"
#include "engine/renderer.h"
#include "engine/script.h"
#include "menus/notice.h"
#include "platform/platform.h"
#ifdef __EMSCRIPTEN__
#include "hooks.h"
#endif

namespace wr {
namespace {

constexpr int kHeadlessFrames = 60;  // a headless run without a script shows one second
// Drawn in the screen's own pixels, also where a point of the window is two or more of them (a
// tablet's browser): the page gives the canvas its size in points.
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifndef __EMSCRIPTEN__
constexpr Uint64 kFrameMilliseconds = 16;  // a little under a 60th of a second
#endif

struct Options {
    bool headless = false;
    std::string dataDir, screen, screenshot, soundLog, contactSheet, script;
    bool printAssetDir = false;
};

const char* kAlreadyOpen = "Word Reef is already open. Please carry on in the window that is open.";
const char* kFolderUnusable = "The game's data folder cannot be used: ";

const char* kUsage =
    "Usage: wordreef [--headless] [--data-dir DIR] [--screen NAME] [--script FILE]\n"
    "                [--screenshot PATH] [--sound-log PATH] [--contact-sheet PATH]\n"
    "                [--print-asset-dir]\n";

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--print-asset-dir")
            o.printAssetDir = true;
        else if (a == "--data-dir")
            ok = value(o.dataDir);
        else if (a == "--screen")
            ok = value(o.screen);
        else if (a == "--screenshot")
            ok = value(o.screenshot);
        else if (a == "--sound-log")
            ok = value(o.soundLog);
        else if (a == "--contact-sheet")
            ok = value(o.contactSheet);
        else if (a == "--script")
            ok = value(o.script);
        else
            ok = false;
        if (!ok) return std::nullopt;
    }
    return o;
}

// Thrown by a headless frame once the program is asked to end (SIGTERM, or the game's Quit): the
// run ends there, as the window's loop does, not when a script's wait is over.
struct QuitAsked {};

// The window and everything that runs in it.
class Program final : public Driver {
  public:
    Program(Engine& engine, Renderer& renderer, Clock& clock, FakeClock* fake,
            ShiftableClock& shift, ScriptableRandom& random, SDL_Window* window)
        : Driver(engine),
          renderer_(renderer),
          clock_(clock),
          fake_(fake),
          shift_(shift),
          random_(random),
          window_(window),
          headless_(window == nullptr) {}

    void RunFrame() override {
        SDL_Event e;
        // A frame during which the window went out of sight or came back lasts no time: a
        // browser tab runs no frames while hidden, and the first one back would count the gap.
        bool away = false;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit_ = true;
            if (e.type == SDL_WINDOWEVENT) {
                renderer_.Invalidate();  // uncovered, resized...
                const auto event = e.window.event;
                away = away || event == SDL_WINDOWEVENT_HIDDEN ||
                       event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_SHOWN ||
                       event == SDL_WINDOWEVENT_RESTORED;
            }
            engine().input().HandleEvent(e);
        }
        if (headless_ && quit_) throw QuitAsked{};
        if (Minimised()) {
            // Nothing runs, and the frame after counts from here: a minimised game is paused, and
            // nobody plays it.
            static_cast<SystemClock&>(clock_).BeginFrame();
            drew_ = false;
            return;
        }
        if (fake_)
            fake_->Advance(1.0 / 60);
        else if (away)
            static_cast<SystemClock&>(clock_).SkipFrame();
        else
            static_cast<SystemClock&>(clock_).BeginFrame();
        engine().Frame();
        // Headless runs draw only when a picture is asked for, and their first frame; the
        // window only when the picture changes.
        drew_ = headless_ ? !presented_ : renderer_.NeedsDrawing(engine());
        if (drew_) Draw();
    }
    // How long the window may wait for a touch before the next frame: none after a frame that
    // drew something new.
    double IdleSeconds() {
        if (Minimised()) return kMinimisedWaitSeconds;
        return drew_ ? 0 : engine().IdleSeconds();
    }
    bool Screenshot(const std::string& path) override {
        Draw();
        return renderer_.SavePng(path);
    }
    void MoveClock(double minutes) override {
        shift_.Shift(static_cast<int64_t>(minutes * DateTime::kTicksPerMinute));
    }
    void QueueRandom(int value) override { random_.Queue(value); }
    std::string ScriptFault() const override { return random_.fault(); }
    // The game's Quit pushes SDL's quit event, which the next frame would take.
    bool QuitRequested() override { return quit_ || SDL_HasEvent(SDL_QUIT); }
    void Draw() {
        renderer_.Draw(engine());
        renderer_.Present();
        presented_ = true;
    }

  private:
    // At most this long between two looks at a minimised window, should its return go unnoticed.
    static constexpr double kMinimisedWaitSeconds = 0.5;
    bool Minimised() const {
#ifdef __EMSCRIPTEN__
        return false;  // the page's own visibility rules there
#else
        return window_ &&
               (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
#endif
    }

    Renderer& renderer_;
    Clock& clock_;
    FakeClock* fake_;
    ShiftableClock& shift_;
    ScriptableRandom& random_;
    [[maybe_unused]] SDL_Window* window_;  // read on the desktop only
    bool headless_;
    bool quit_ = false;
    bool presented_ = false;
    bool drew_ = false;
};

// The data folder, held against a second copy of the game, which would save over this one;
// null, once the family is told why, when the game cannot start on it.
std::unique_ptr<FileDataFolder> TakeDataFolder(const Options& o, bool offscreen) {
    auto folder = std::make_unique<FileDataFolder>(
        o.dataDir.empty() ? DefaultDataFolderPath() : std::filesystem::path(o.dataDir));
    std::string problem;
    try {
        if (!folder->Lock()) problem = kAlreadyOpen;
    } catch (const DataFolderError& e) {
        problem = std::string(kFolderUnusable) + e.what();
    }
    if (problem.empty()) return folder;
    std::fprintf(stderr, "%s\n", problem.c_str());
    if (!offscreen)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Word Reef", problem.c_str(), nullptr);
    return nullptr;
}

// SDL's video and the renderer that draws into it: the window, or for the headless program
// SDL's offscreen video, drawn as the tests draw.
class Video {
  public:
    // Throws std::runtime_error, saying why, when it cannot start. The window keeps its size in
    // `folder` (which outlives it) from one start to the next.
    Video(bool offscreen, DataFolder* folder) : folder_(folder) {
        if (offscreen) {
            try {
                renderer_ = offscreen_.emplace().renderer();
            } catch (const std::runtime_error& e) {
                throw std::runtime_error(std::string("Word Reef cannot start: ") + e.what());
            }
            return;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("Word Reef cannot start: ") + SDL_GetError());
        window_ = OpenGameWindow(*folder_, kWindowFlags);
#ifdef __EMSCRIPTEN__
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
#else
        renderer_ = window_ ? CreateWindowRenderer(window_, rendererChoice_) : nullptr;
#endif
        if (!renderer_)
            throw std::runtime_error(std::string("Word Reef cannot open its window: ") +
                                     SDL_GetError());
    }
    ~Video() {
        if (!window_) return;
        SDL_DestroyRenderer(renderer_);
        CloseGameWindow(window_, *folder_);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    SDL_Renderer* renderer() const {
        return renderer_;
    }
    SDL_Window* window() const {
        return window_;
    }  // null offscreen
    // Which renderer the window took, and why; empty offscreen.
    const std::string& rendererChoice() const {
        return rendererChoice_;
    }

  private:
    DataFolder* folder_;  // null for the contact sheet, which opens no window
    std::optional<HeadlessVideo> offscreen_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string rendererChoice_;
};

#ifndef __EMSCRIPTEN__
// Vsync paces the frames; where the display gives none, the rest of a 60th of a second is waited
// out rather than spent drawing frames nobody sees. A still screen waits longer, for a touch or
// its next timed step, whichever comes first.
void RunWindow(Program& program) {
    while (!program.QuitRequested()) {
        const Uint64 start = SDL_GetTicks64();
        program.RunFrame();
        const Uint64 spent = SDL_GetTicks64() - start;
        const Uint64 rest = spent < kFrameMilliseconds ? kFrameMilliseconds - spent : 0;
        const auto idle = Uint64(program.IdleSeconds() * 1000);
        if (idle > rest)
            SDL_WaitEventTimeout(nullptr, int(idle));
        else if (rest > 0)
            SDL_Delay(Uint32(rest));
    }
}
#endif

// The frames after the first, as the options ask: a script's, a headless second's, or the
// window's until it closes. Returns the exit status.
int RunFrames(const Options& o, Program& program) {
    if (!o.script.empty()) {
        std::ifstream script(o.script);
        if (!script) {
            std::fprintf(stderr, "Cannot read the script %s\n", o.script.c_str());
            return 1;
        }
        return RunScript(program, script, std::cerr);
    }
    if (o.headless) {
        program.Frames(kHeadlessFrames);
    } else {
#ifdef __EMSCRIPTEN__
        RunInBrowser(program);
#else
        RunWindow(program);
#endif
    }
    return 0;
}

// The game on `video` and `folder`: the platform services, the screens and their frames, then
// the picture and the sound log asked for. Returns the exit status.
int RunGame(const Options& o, const Video& video, FileDataFolder& folder,
            std::chrono::steady_clock::time_point started) {
    SdlLog log;
    if (!video.rendererChoice().empty()) log.Line(video.rendererChoice());
    std::unique_ptr<FakeClock> fake = o.headless ? std::make_unique<FakeClock>() : nullptr;
    SystemClock system;
    Clock& base = fake ? static_cast<Clock&>(*fake) : system;
    ShiftableClock clock(base);
    SystemRandom systemRandom;
    ScriptableRandom random(systemRandom);
    LocalAnalytics analytics(folder, log);
    SdlSystem sdlSystem;
    ScreenRegistry registry;
    RegisterScreens(registry);
    Audio audio(clock, log, AssetDir(), !o.headless);
    if (!o.script.empty() || !o.soundLog.empty()) audio.Record();
    Engine engine({clock, random, log, folder, analytics, sdlSystem}, audio, registry);
    GameManager manager(engine.platform());  // outlives every screen
    manager.Awake();
    ShowSaveFailures(manager, engine);
    Renderer renderer(video.renderer(), log);
    Program program(engine, renderer, base, fake.get(), clock, random, video.window());
    // In the window screens fade into each other; headless pictures show each screen plain.
    if (!o.headless) engine.onScreenEnding = [&] { renderer.KeepLastFrame(engine); };

    engine.LoadScreen(o.screen.empty() ? kFirstScreen : o.screen);
    int status = 0;
    try {
        program.RunFrame();
        std::fprintf(
            stderr, "First frame presented after %.0f ms\n",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
        status = RunFrames(o, program);
    } catch (const QuitAsked&) {
        log.Line("Quit requested");
    }
    if (!o.screenshot.empty() && !program.Screenshot(o.screenshot)) status = 1;
    if (!o.soundLog.empty()) {
        std::ofstream soundLog(o.soundLog);
        audio.WriteLog(soundLog);
    }
    return status;
}

int Run(const Options& o) {
    const auto started = std::chrono::steady_clock::now();
    if (o.printAssetDir) {
        std::cout << AssetDir() << '\n';
        return 0;
    }
    const bool offscreen = o.headless || !o.contactSheet.empty();
    std::unique_ptr<FileDataFolder> folder;
    if (o.contactSheet.empty() && !(folder = TakeDataFolder(o, offscreen))) return 1;
    std::optional<Video> video;
    try {
        video.emplace(offscreen, folder.get());
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    int status = 0;
    if (o.contactSheet.empty())
        status = RunGame(o, *video, *folder, started);
    else
        WriteContactSheet(video->renderer(), o.contactSheet);
    video.reset();
    IMG_Quit();
    SDL_Quit();
    return status;
}

}  // namespace
}  // namespace wr

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures come and go in blocks of megabytes, each given back to the system when freed:
    // glibc would raise its threshold past them and keep the freed blocks in its heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const auto options = wr::Parse(argc, argv);
    if (!options) {
        std::fputs(wr::kUsage, stderr);
        return 2;
    }
    return wr::Run(*options);
}
