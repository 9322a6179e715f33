#pragma once
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/task.h"

namespace wr {

class Input;
class Log;
class Random;

// The pointer as a controller sees it. Screen points are window pixels from the bottom-left
// corner, y up; convert with the camera (engine().camera()).
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  // movement since the last frame, in screen pixels
};

// The base of every controller. Hooks run on the one game thread, between frames' drawing:
// physics hooks after each fixed step, pointer hooks before Update, then the timed steps.
class Behaviour : public Component {
  public:
    bool enabled = true;

    // Before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    // Physics: `other` is the object carrying the other collider.
    virtual void OnTriggerEnter(Object& other) { (void)other; }
    virtual void OnTriggerStay(Object& other) { (void)other; }
    virtual void OnCollisionEnter(Object& other) { (void)other; }
    virtual void OnCollisionStay(Object& other) { (void)other; }
    // The press goes to the topmost object under the pointer and, when none of its behaviours
    // overrides OnPointerDown, on up to its parents. The object that took the press gets the
    // drags and the release.
    virtual void OnPointerDown(const PointerEvent& e) {
        (void)e;
        ignoresPointer_ = true;
    }
    // A drag that no behaviour of the pressed object takes moves the scroll view around it.
    virtual void OnPointerDrag(const PointerEvent& e) {
        (void)e;
        ignoresDrag_ = true;
    }
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }

  protected:
    // The task belongs to this object: it ends when the object or its screen goes away.
    uint64_t StartTask(Task task) { return object().StartTask(std::move(task)); }
    Engine& engine() const { return object().engine(); }
    Screen& screen() const { return object().screen(); }
    Log& log() const;
    Input& input() const;
    Random& random() const;
    float deltaTime() const;
    double time() const;

  private:
    friend class Engine;
    bool started_ = false;
    bool ignoresPointer_ = false;
    bool ignoresDrag_ = false;
};

}  // namespace wr
