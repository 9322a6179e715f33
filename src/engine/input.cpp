/*
 * Gathers SDL events between frames and turns them into the state that stays fixed for one frame.
 * HandleEvent sorts the events into the pointer and key calls, which change only the finger list,
 * the hover position and the pending fields. BeginFrame then publishes these as touches, pointer
 * flags and key counts and clears what it took, so it must run once per frame, before the
 * controllers read.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

namespace wr {
namespace {
constexpr int64_t kMouseFinger = -1;
}

// Skips lifted fingers, so a new press with the same id gets its own entry while the old one still
// waits to report its end.
Input::Finger* Input::FindFinger(int64_t id) {
    for (auto& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends mouse events made from touches; taking them too would count one
            // finger twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(kMouseFinger, FromSdl(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                if (FindFinger(kMouseFinger))
                    PointerMove(kMouseFinger, FromSdl(e.motion.x, e.motion.y));
                else if (fingers_.empty())
                    pointerPosition_ = FromSdl(e.motion.x, e.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerUp(kMouseFinger, FromSdl(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as fractions from the top left: (0.25, 0.25) on 1920 × 1080
            // becomes (480, 810).
            const Vec2 p{e.tfinger.x * width_, (1 - e.tfinger.y) * height_};
            if (e.type == SDL_FINGERDOWN) PointerDown(e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERMOTION) PointerMove(e.tfinger.fingerId, p);
            if (e.type == SDL_FINGERUP) PointerUp(e.tfinger.fingerId, p);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) PressBack();
            if (e.key.keysym.sym == SDLK_BACKSPACE) PressBackspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) PressEnter();
            if (e.key.keysym.sym == SDLK_TAB) PressTab((e.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_TEXTINPUT:
            TypeText(e.text.text);
            break;
        default:
            break;
    }
}

void Input::PointerDown(int64_t finger, Vec2 position) {
    if (FindFinger(finger)) return;
    // Only a press with no other finger down counts as the pointer going down; further fingers
    // show up in touches alone.
    if (std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.ended; }))
        pendingDown_ = true;
    fingers_.push_back({finger, position, position});
}

void Input::PointerMove(int64_t finger, Vec2 position) {
    if (Finger* f = FindFinger(finger)) f->position = position;
}

void Input::PointerUp(int64_t finger, Vec2 position) {
    Finger* f = FindFinger(finger);
    if (!f) return;
    f->position = position;
    f->ended = true;
    if (f == &fingers_.front()) pendingUp_ = true;
}

void Input::BeginFrame() {
    // An ended finger stays for the one frame that reports it and goes here at the next.
    std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
    touches_.clear();
    for (auto& f : fingers_) {
        Touch t{f.id, f.position, f.position - f.lastPosition, TouchPhase::Stationary};
        if (f.began) {
            t.phase = TouchPhase::Began;  // a finger lifted in its first frame ends in the next
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
            f.endReported = true;
        } else if (!(f.position == f.lastPosition)) {
            t.phase = TouchPhase::Moved;
        }
        f.began = false;
        f.lastPosition = f.position;
        touches_.push_back(t);
    }
    wentDown_ = std::exchange(pendingDown_, false);
    // A tap that falls wholly between two frames keeps its pending release: down shows in this
    // frame, up in the next.
    wentUp_ = !wentDown_ && std::exchange(pendingUp_, false);
    if (!touches_.empty()) {
        pointerPosition_ = touches_.front().position;
        pointerDelta_ = touches_.front().deltaPosition;
    } else {
        pointerDelta_ = {};
    }
    held_ = !touches_.empty() && touches_.front().phase != TouchPhase::Ended;
    back_ = std::exchange(backPressed_, false);
    typedThisFrame_ = std::exchange(typed_, {});
    backspacesThisFrame_ = std::exchange(backspaces_, 0);
    enter_ = std::exchange(enterPressed_, false);
    tabs_ = std::exchange(tabsPressed_, 0);
}

}  // namespace wr
