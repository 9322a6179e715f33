#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math.h"
#include "engine/task.h"

namespace wr {

class Engine;
class Object;
class Screen;

// A part of an object: a picture, a text, a collider, a controller... Owned by its object.
class Component {
  public:
    virtual ~Component() = default;
    Object& object() const { return *object_; }

  protected:
    // Called once the object tree it belongs to is built (right away for an object already in
    // play): components find their neighbours here.
    virtual void Awake() {}

  private:
    friend class Object;
    Object* object_ = nullptr;
};

// One element of a screen: a name, a tag, an active flag, a transform and components.
// Positions are in design-canvas units (1920 × 1080 canvas, origin at its centre, x right, y up);
// z is the depth, larger is further from the camera.
class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Local transform, relative to the parent.
    Vec3 localPosition;
    // Counter-clockwise turn in the design plane, in degrees.
    float localAngle = 0;
    // Turned 180° about the vertical axis: the object and its children are mirrored left-right.
    bool turned = false;
    Vec3 localScale{1, 1, 1};
    // The object's rectangle (width, height) around its position: where its picture and text are
    // drawn and where a pointer hits it. Zero for objects that have none.
    Vec2 size;

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool ActiveInHierarchy() const;

    // The y component of the rotation as a unit quaternion: 0 facing as drawn, ±1 turned about.
    float RotationY() const;
    // The rotation about the vertical axis in degrees: 0 or 180.
    float EulerY() const { return turned ? 180.f : 0.f; }
    void Rotate180AboutY() { turned = !turned; }

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 position() const { return WorldMatrix().Apply({}); }
    void SetPosition(Vec3 world);
    Vec2 WorldScale() const;

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    // Moves the object under a new parent, keeping its local transform.
    void SetParent(Object& parent);
    // Drawn after (above) its siblings.
    void SetAsLastSibling();
    Object& AddChild(std::string_view name);
    // Removed at the end of the frame, with everything below it; until then it gets no hooks.
    void Destroy();
    bool destroyed() const { return destroyed_; }

    Screen& screen() const { return *screen_; }
    Engine& engine() const;
    // Runs a timed step (a tween, a sequence) that belongs to this object: it ends when the
    // object or its screen goes away. The number returned stops it (screen().tasks().Stop).
    uint64_t StartTask(Task task);

    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        Attach(std::move(owned));
        return added;
    }
    template <class T>
    T& GetOrAdd() {
        if (T* t = Get<T>()) return *t;
        return Add<T>();
    }
    template <class T>
    T* GetInChildren() const {
        if (T* t = Get<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetInChildren<T>()) return t;
        return nullptr;
    }
    // On this object or the nearest of its parents that has one.
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Every object of the subtree in tree order, this one first.
    template <class F>
    void ForEach(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(f);
    }

  private:
    friend class Screen;
    Object(Screen& screen, Object* parent, std::string_view name);
    void Attach(std::unique_ptr<Component> component);
    void AwakeAll();

    Screen* screen_;
    Object* parent_;
    std::string name_;
    std::string tag_;
    uint64_t id_;
    bool active_ = true;
    bool destroyed_ = false;
    bool awake_ = false;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// The live object with this id, if any (Engine::Live).
Object* LiveObject(const Engine& engine, uint64_t id);

// Thrown when a Ref whose object is gone is dereferenced. The log line that reports it names the
// controller, button or timed step that used it.
class StaleRef : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A reference to another object or its component that turns null once that object is gone.
// Test it (`if (ref)`) where the object may be gone: `->` and `*` on a gone one throw StaleRef.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component);  // NOLINT: a plain pointer converts, as a field assignment reads
    T* get() const;
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    T& Checked() const;
    Engine* engine_ = nullptr;
    uint64_t id_ = 0;
    T* component_ = nullptr;
    std::string name_;  // of the object, for the error once it is gone
};

template <class T>
Ref<T>::Ref(T* component) : component_(component) {
    if (!component) return;
    const Object* o;
    if constexpr (std::is_same_v<T, Object>)
        o = component;
    else
        o = &component->object();
    engine_ = &o->engine();
    id_ = o->id();
    name_ = o->name();
}

template <class T>
T* Ref<T>::get() const {
    const Object* o = engine_ ? LiveObject(*engine_, id_) : nullptr;
    return o && !o->destroyed() ? component_ : nullptr;
}

template <class T>
T& Ref<T>::Checked() const {
    if (T* t = get()) return *t;
    throw StaleRef(component_ ? "a reference to " + name_ + " was used after it was gone"
                              : "an empty reference was used");
}

}  // namespace wr
