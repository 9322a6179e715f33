#pragma once
#include <SDL_events.h>

#include <string>
#include <vector>

#include "engine/math.h"

namespace wr {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen; the mouse with its button held acts as finger 0.
struct Touch {
    int64_t fingerId = 0;
    Vec2 position;       // screen pixels from the bottom-left corner, y up
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The pointer, touches, the Back key and typed text of the current frame. Fed from SDL events
// (or directly by the test harness) between frames; read by the controllers during the frame.
class Input {
  public:
    // The window's drawable size in pixels, to turn SDL's top-left coordinates into ours, and
    // the pixels a point of the window's own size takes: SDL gives the mouse in points, which on
    // a high-density screen (a tablet's browser, a retina display) are two pixels or more.
    void SetScreenSize(int width, int height, Vec2 pixelsPerPoint = {1, 1}) {
        width_ = width, height_ = height;
        pixelsPerPoint_ = pixelsPerPoint;
    }
    void HandleEvent(const SDL_Event& event);

    void PointerDown(int64_t finger, Vec2 position);
    void PointerMove(int64_t finger, Vec2 position);
    void PointerUp(int64_t finger, Vec2 position);
    void PressBack() { backPressed_ = true; }
    void TypeText(const std::string& text) { typed_ += text; }
    void PressBackspace() { ++backspaces_; }
    void PressEnter() { enterPressed_ = true; }
    // Tab, or Shift+Tab with `backward`: the key focus moves on, or back.
    void PressTab(bool backward) { tabsPressed_ += backward ? -1 : 1; }

    // Called by the engine when a frame begins: the events since the last frame take effect.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The primary pointer: the mouse or the first finger.
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentUp() const { return wentUp_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    // Escape or the Android back key went down in this frame.
    bool backPressed() const { return back_; }
    const std::string& typedText() const { return typedThisFrame_; }
    int backspaces() const { return backspacesThisFrame_; }
    bool enterPressed() const { return enter_; }
    // The steps the key focus moves in this frame: +1 a Tab, -1 a Shift+Tab.
    int tabs() const { return tabs_; }

  private:
    struct Finger {
        int64_t id;
        Vec2 position;
        Vec2 lastPosition;
        bool began = true;
        bool ended = false;
        bool endReported = false;
    };
    Vec2 FromSdl(int x, int y) const {
        return {float(x) * pixelsPerPoint_.x, float(height_) - float(y) * pixelsPerPoint_.y};
    }
    Finger* FindFinger(int64_t id);

    int width_ = 1920, height_ = 1080;
    Vec2 pixelsPerPoint_{1, 1};
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_, pointerDelta_;
    bool wentDown_ = false, held_ = false, wentUp_ = false;
    bool pendingDown_ = false, pendingUp_ = false;
    bool backPressed_ = false, back_ = false;
    std::string typed_, typedThisFrame_;
    int backspaces_ = 0, backspacesThisFrame_ = 0;
    bool enterPressed_ = false, enter_ = false;
    int tabsPressed_ = 0, tabs_ = 0;
};

}  // namespace wr
