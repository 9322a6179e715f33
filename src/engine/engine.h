#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "platform/platform.h"

namespace wr {

struct PointerEvent;

// The main camera: maps the 1920 × 1080 design canvas onto the window, letterboxed. Screen points
// are window pixels from the bottom-left corner, y up; their z is the distance from the camera.
class Camera {
  public:
    static constexpr float kDesignWidth = 1920, kDesignHeight = 1080;
    static constexpr float kZ = -10;  // the camera's own depth

    void SetOutputSize(int width, int height);
    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }
    // Window pixels per design unit.
    float scale() const { return scale_; }
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

  private:
    int width_ = 1920, height_ = 1080;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

// The services of the outside world that the engine hands to the screens.
struct Services {
    Clock& clock;
    Random& random;
    Log& log;
    DataFolder& dataFolder;
    Analytics& analytics;
    System& system;
};

// Runs the screens: loads them by name, steps physics, delivers input, runs the controllers and
// their timed steps, once per frame. Drawing is the Renderer's. It is the game's ScreenLoader.
class Engine final : public ScreenLoader {
  public:
    Engine(Services services, Audio& audio, const ScreenRegistry& registry);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Takes effect at the end of the frame (at once when no frame is running).
    void LoadScreen(std::string_view name) override;
    // Called as a screen that was shown ends for another, while it still stands: the window
    // keeps its picture to fade from.
    std::function<void()> onScreenEnding;
    // One frame of logic. The clock has been moved to this frame already.
    void Frame();
    // How long the window may wait for a touch before the next frame, in seconds, where the last
    // frame drew nothing new: none while something goes on from frame to frame (a step that
    // waits for the next frame, as a tween does; a voice speaking or waiting to; a finger on the
    // screen), else until the next timed step is due, at most kIdleFrameSeconds.
    double IdleSeconds();
    // Still screens run at this rate, under the longest frame the controllers see, so that
    // none of the time they count is lost.
    static constexpr double kIdleFrameSeconds = 0.08;

    Screen& screen() { return *screen_; }
    // Objects that outlive the screens (the game manager's, the play timer's).
    Screen& persistent() { return *persistent_; }
    const std::string& screenName() const { return screen_->name(); }
    // Searched on the screen, then among the objects that outlive it.
    Object* Find(std::string_view name);
    Object* FindWithText(std::string_view text);

    // The topmost active object under a screen point, the one a press goes to first.
    Object* ObjectAt(Vec2 screenPoint);
    // The object that took the current press, if any.
    Object* PressTarget();
    // The button the keyboard is on, if any: Tab and Shift+Tab move it over the buttons a finger
    // could press now, in reading order, and Enter presses it as a tap would.
    Object* KeyFocus();

    Platform& platform() { return platform_; }
    Clock& clock() { return platform_.clock; }
    Random& random() { return platform_.random; }
    Log& log() { return platform_.log; }
    Audio& audio() { return audio_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    const ScreenRegistry& registry() const { return registry_; }

    // Game time at the start of this frame and the frame's length (at most 0.1), in seconds.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    int64_t frameCount() const { return frame_; }
    const int64_t& frameRef() const { return frame_; }
    const double& timeRef() const { return time_; }

    // Live objects by id, for Ref.
    Object* Live(uint64_t id) const;

  private:
    friend class Object;
    uint64_t Register(Object& object);
    void Unregister(uint64_t id) { live_.erase(id); }
    void ApplyLoad();
    void Build(const std::string& name);
    void StepPhysics();
    void DeliverPointer();
    void DeliverKeys();
    std::vector<Object*> Pressable();
    // Hands the press to the scroll view around it once a drag goes past the dead zone.
    void HandOverToScrollView(const PointerEvent& e);
    // Starts the behaviours that have not started and, with `update`, runs every Update.
    void RunBehaviours(Screen& screen, bool update);
    void EndFrame();

    Platform platform_;
    Audio& audio_;
    const ScreenRegistry& registry_;
    Input input_;
    Camera camera_;
    std::unordered_map<uint64_t, Object*> live_;
    uint64_t nextId_ = 1;
    std::unique_ptr<Screen> persistent_;
    std::unique_ptr<Screen> screen_;
    std::string pendingLoad_;
    bool loadPending_ = false;
    bool inFrame_ = false;
    bool loading_ = false;
    double time_ = 0;
    float deltaTime_ = 0;
    double physicsDebt_ = 0;
    int64_t frame_ = 0;
    uint64_t pressTarget_ = 0;
    uint64_t keyFocus_ = 0;
    // The scroll view around the pressed object, which takes the press over once the pointer has
    // moved past the dead zone with no behaviour taking the drags; and where the press began.
    uint64_t scrollCandidate_ = 0;
    Vec2 pressStart_;
};

// Whether a world point lies in the object's rectangle, as it is drawn (never for a hidden one).
bool WithinRect(const Object& o, Vec2 world);

// A screen asked for but not built yet: a friendly page with a big button back to "Home". A
// game registers its own page under kComingSoonScreen to be shown instead.
void BuildComingSoon(Screen& screen);
inline constexpr std::string_view kComingSoonScreen = "ComingSoon";

}  // namespace wr
