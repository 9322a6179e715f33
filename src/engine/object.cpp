/*
 * Keeps the tree of objects that makes up a screen and works out where each one stands. A parent
 * owns its children, and transforms are stored locally, so world values are computed through the
 * whole parent chain at each call. Components added before AwakeAll reaches their object wait for
 * it; later ones wake as they are attached.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/screen.h"

namespace wr {

Object::Object(Screen& screen, Object* parent, std::string_view name)
    : screen_(&screen), parent_(parent), name_(name), id_(screen.engine().Register(*this)) {}

// Tasks stop first, so none is left to run on a half-dismantled object, and the id stays
// registered until the components and children are gone.
Object::~Object() {
    screen_->tasks().StopOwnedBy(id_);
    components_.clear();
    children_.clear();
    screen_->engine().Unregister(id_);
}

Engine& Object::engine() const {
    return screen_->engine();
}

uint64_t Object::StartTask(Task task) {
    return screen_->tasks().Start(std::move(task), id_, name_);
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// Takes the cosine of half the angle: turned with localAngle 60 gives cos 30°, about 0.87.
float Object::RotationY() const {
    return turned ? std::cos(localAngle * 3.14159265f / 360.f) : 0.f;
}

// Scales, then rotates, then mirrors, then moves: at scale 1, angle 0 and position zero, a turned
// object sends (10, 5) to (-10, 5) and flips its depth.
Affine Object::LocalMatrix() const {
    const float rad = localAngle * 3.14159265f / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float mirror = turned ? -1.f : 1.f;
    return {mirror * cs * localScale.x,
            -mirror * sn * localScale.y,
            sn * localScale.x,
            cs * localScale.y,
            localPosition.x,
            localPosition.y,
            mirror * localScale.z,
            localPosition.z};
}

Affine Object::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Under an unrotated parent at x 100 with scale 2, world x 300 is stored as local x 100.
void Object::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldMatrix().ApplyInverse(world) : world;
}

Vec2 Object::WorldScale() const {
    const Affine m = WorldMatrix();
    return {m.ScaleX(), m.ScaleY()};
}

void Object::SetParent(Object& parent) {
    if (!parent_ || &parent == parent_) return;
    // Both checks come before any change, so a throw leaves the tree as it was.
    if (parent.screen_ != screen_)
        throw std::logic_error("An object cannot move to another screen");
    for (const Object* o = &parent; o; o = o->parent_)
        if (o == this) throw std::logic_error("An object cannot be placed under itself");
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
}

void Object::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::rotate(it, it + 1, siblings.end());
}

Object& Object::AddChild(std::string_view name) {
    return screen_->Create(name, this);
}

void Object::Destroy() {
    if (!parent_ || destroyed_) return;
    // Marks the whole subtree without freeing it; a Ref to any of these objects reads as null from
    // here on.
    ForEach([](Object& o) { o.destroyed_ = true; });
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    if (awake_) components_.back()->Awake();
}

void Object::AwakeAll() {
    if (!awake_) {
        awake_ = true;
        // Index loop: an Awake may add components, which then wake as they are added.
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) components_[i]->Awake();
    }
    // Goes by index because an Awake may add children to the vector being walked.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeAll();
}

}  // namespace wr
