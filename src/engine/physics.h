#pragma once
#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace wr {

class Physics;

// A collider of its object, in design units before the object's scale. A trigger only reports
// what enters and stays in it; a solid one also pushes dynamic bodies away.
class Collider : public Component {
  public:
    ~Collider() override;
    bool enabled = true;
    bool isTrigger = false;
    Vec2 offset;  // centre relative to the object's position

    // Whether a world point (design units) lies inside.
    virtual bool OverlapPoint(Vec2 world) const = 0;

  protected:
    void Awake() override;
    virtual std::unique_ptr<b2Shape> MakeShape(float scaleX, float scaleY) const = 0;
    // What the shape is made from, so a change rebuilds it.
    virtual Vec2 Extent() const = 0;

  private:
    friend class Physics;
    Physics* physics_ = nullptr;
    b2Body* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    float builtScaleX_ = 0, builtScaleY_ = 0;
    Vec2 builtExtent_;
    bool builtTrigger_ = false;
};

class CircleCollider final : public Collider {
  public:
    explicit CircleCollider(float radius = 50) : radius(radius) {}
    float radius;
    bool OverlapPoint(Vec2 world) const override;

  protected:
    std::unique_ptr<b2Shape> MakeShape(float scaleX, float scaleY) const override;
    Vec2 Extent() const override { return {radius, radius}; }
};

// An axis-aligned box: the tank's edge zones and the like.
class BoxCollider final : public Collider {
  public:
    explicit BoxCollider(Vec2 size = {100, 100}) : size(size) {}
    Vec2 size;
    bool OverlapPoint(Vec2 world) const override;

  protected:
    std::unique_ptr<b2Shape> MakeShape(float scaleX, float scaleY) const override;
    Vec2 Extent() const override { return size; }
};

// Makes the object's colliders a moving body. Dynamic bodies are moved by the physics (and by
// the game setting their position); kinematic ones only by the game, and nothing pushes them.
// Colliders without a rigid body are fixed. There is no gravity.
class RigidBody final : public Component {
  public:
    enum class Type { Dynamic, Kinematic };
    explicit RigidBody(Type type = Type::Dynamic) : type(type) {}
    Type type;
    bool isKinematic() const { return type == Type::Kinematic; }
};

// One Box2D world per screen, stepped at a fixed rate. Contacts are recorded while the world
// steps and the hooks are delivered after the step, so they may move and destroy objects.
class Physics final : private b2ContactListener {
  public:
    static constexpr float kStepSeconds = 0.02f;
    static constexpr float kUnitsPerMeter = 100;

    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Moves every body to its object, steps the world, moves dynamic objects to their bodies,
    // then calls OnTrigger/OnCollision hooks.
    void Step();
    // The active object whose collider lies under a world point (design units), or null.
    Object* OverlapPoint(Vec2 world);

  private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Sync(Collider& collider);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void Deliver();

    using Pair = std::pair<Collider*, Collider*>;
    static Pair Ordered(b2Contact* contact);

    b2World world_;
    std::vector<Collider*> colliders_;
    std::set<Pair> touching_;
    std::vector<Pair> begun_;
};

}  // namespace wr
