#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "platform/log.h"

namespace wr {
namespace {

constexpr float kMin = 0.01f;  // below this a collider (of a panel scaled to 0) is switched off

b2Vec2 ToMeters(Vec2 p) {
    return {p.x / Physics::kUnitsPerMeter, p.y / Physics::kUnitsPerMeter};
}

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool IsDynamic(const Collider& c) {
    const RigidBody* rb = c.object().Get<RigidBody>();
    return rb && !rb->isKinematic();
}

// Kinematic bodies are dynamic ones to Box2D, placed by the game at every step and never
// pushed (PreSolve): Box2D reports no contacts between two non-dynamic bodies, and the fish
// moved by the game must still meet the fixed edge zones of the tank.
b2BodyType BodyType(const Collider& c) {
    return c.object().Get<RigidBody>() ? b2_dynamicBody : b2_staticBody;
}

Vec2 WorldCentre(const Collider& c) {
    const Vec3 p = c.object().WorldMatrix().Apply({c.offset.x, c.offset.y, 0});
    return {p.x, p.y};
}

// Runs a hook, keeping one faulty controller from ending the frame.
template <class F>
void Guarded(Object& o, F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        o.engine().log().Line("A contact hook on " + o.name() +
                              " ended with an error: " + e.what());
    }
}

}  // namespace

Collider::~Collider() {
    if (physics_) physics_->Remove(*this);
}

void Collider::Awake() {
    object().screen().physics().Add(*this);
}

bool CircleCollider::OverlapPoint(Vec2 world) const {
    const Vec2 s = object().WorldScale();
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const Vec2 d = world - WorldCentre(*this);
    return r > 0 && d.x * d.x + d.y * d.y <= r * r;  // a hidden panel's is not even a point
}

std::unique_ptr<b2Shape> CircleCollider::MakeShape(float scaleX, float scaleY) const {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = radius * std::max(scaleX, scaleY) / Physics::kUnitsPerMeter;
    return shape;
}

bool BoxCollider::OverlapPoint(Vec2 world) const {
    const Vec2 s = object().WorldScale();
    const Vec2 d = world - WorldCentre(*this);
    const float halfWidth = size.x * std::fabs(s.x) / 2, halfHeight = size.y * std::fabs(s.y) / 2;
    return halfWidth > 0 && halfHeight > 0 && std::fabs(d.x) <= halfWidth &&
           std::fabs(d.y) <= halfHeight;
}

std::unique_ptr<b2Shape> BoxCollider::MakeShape(float scaleX, float scaleY) const {
    auto shape = std::make_unique<b2PolygonShape>();
    shape->SetAsBox(size.x * scaleX / 2 / Physics::kUnitsPerMeter,
                    size.y * scaleY / 2 / Physics::kUnitsPerMeter);
    return shape;
}

Physics::Physics() : world_(b2Vec2(0, 0)) {
    world_.SetContactListener(this);
}

Physics::~Physics() {
    for (Collider* c : colliders_) c->physics_ = nullptr;
}

void Physics::Add(Collider& c) {
    if (c.physics_) return;
    c.physics_ = this;
    colliders_.push_back(&c);
    b2BodyDef def;
    def.type = BodyType(c);
    def.fixedRotation = true;
    def.allowSleep = false;  // the game moves bodies by hand, which would not wake a sleeper
    def.linearDamping = 5;
    c.body_ = world_.CreateBody(&def);
    Sync(c);
}

void Physics::Remove(Collider& c) {
    std::erase(colliders_, &c);
    if (c.body_) world_.DestroyBody(c.body_);  // ends its contacts through EndContact
    c.body_ = nullptr;
    c.fixture_ = nullptr;
    c.physics_ = nullptr;
}

void Physics::Sync(Collider& c) {
    const Affine m = c.object().WorldMatrix();
    const float sx = m.ScaleX(), sy = m.ScaleY();
    const bool usable = c.object().ActiveInHierarchy() && !c.object().destroyed() && c.enabled &&
                        sx > kMin && sy > kMin;
    if (usable && (!c.fixture_ || sx != c.builtScaleX_ || sy != c.builtScaleY_ ||
                   !(c.Extent() == c.builtExtent_) || c.isTrigger != c.builtTrigger_)) {
        if (c.fixture_) c.body_->DestroyFixture(c.fixture_);
        auto shape = c.MakeShape(sx, sy);
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = c.isTrigger;
        def.density = 1;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixture_ = c.body_->CreateFixture(&def);
        c.builtScaleX_ = sx, c.builtScaleY_ = sy, c.builtTrigger_ = c.isTrigger;
        c.builtExtent_ = c.Extent();
    }
    // A rigid body added to an object already in play turns its fixed collider into a moving one.
    if (const b2BodyType type = BodyType(c); c.body_->GetType() != type) c.body_->SetType(type);
    if (c.body_->IsEnabled() != usable) c.body_->SetEnabled(usable);
    if (!usable) return;
    c.body_->SetTransform(ToMeters(WorldCentre(c)), 0);
    if (!IsDynamic(c)) c.body_->SetLinearVelocity({0, 0});
}

void Physics::Step() {
    for (Collider* c : colliders_) Sync(*c);
    world_.Step(kStepSeconds, 8, 3);
    for (Collider* c : colliders_) {
        if (!IsDynamic(*c) || !c->body_->IsEnabled()) continue;
        Object& o = c->object();
        const b2Vec2 p = c->body_->GetPosition();
        const Vec3 world = o.WorldMatrix().Apply({c->offset.x, c->offset.y, 0});
        const Vec3 target{p.x * kUnitsPerMeter, p.y * kUnitsPerMeter, world.z};
        if (target.x != world.x || target.y != world.y)
            o.SetPosition(o.position() + (target - world));
    }
    Deliver();
}

Physics::Pair Physics::Ordered(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    return a < b ? Pair{a, b} : Pair{b, a};
}

void Physics::BeginContact(b2Contact* contact) {
    const Pair pair = Ordered(contact);
    if (touching_.insert(pair).second) begun_.push_back(pair);
}

void Physics::EndContact(b2Contact* contact) {
    const Pair pair = Ordered(contact);
    touching_.erase(pair);
    std::erase(begun_, pair);
}

void Physics::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!IsDynamic(*ColliderOf(contact->GetFixtureA())) &&
        !IsDynamic(*ColliderOf(contact->GetFixtureB())))
        contact->SetEnabled(false);
}

void Physics::Deliver() {
    // Hooks may destroy objects (removed at the end of the frame) or move them; a copy of the
    // pairs keeps the iteration safe, and each call checks that both sides are still in play.
    const std::vector<Pair> begun = std::exchange(begun_, {});
    const std::vector<Pair> touching(touching_.begin(), touching_.end());
    auto call = [](Collider& self, Collider& other, bool entered) {
        Object& a = self.object();
        Object& b = other.object();
        const bool trigger = self.isTrigger || other.isTrigger;
        for (auto& component : a.components()) {
            if (a.destroyed() || b.destroyed() || !a.ActiveInHierarchy()) return;
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (!behaviour || !behaviour->enabled) continue;
            Guarded(a, [&] {
                if (trigger && entered) behaviour->OnTriggerEnter(b);
                if (trigger && !entered) behaviour->OnTriggerStay(b);
                if (!trigger && entered) behaviour->OnCollisionEnter(b);
                if (!trigger && !entered) behaviour->OnCollisionStay(b);
            });
        }
    };
    auto live = [this](const Pair& p) { return touching_.count(p) > 0; };
    for (const Pair& p : begun) {
        if (!live(p)) continue;
        call(*p.first, *p.second, true);
        if (live(p)) call(*p.second, *p.first, true);
    }
    for (const Pair& p : touching) {
        if (std::find(begun.begin(), begun.end(), p) != begun.end() || !live(p)) continue;
        call(*p.first, *p.second, false);
        if (live(p)) call(*p.second, *p.first, false);
    }
}

Object* Physics::OverlapPoint(Vec2 world) {
    for (Collider* c : colliders_) {
        Object& o = c->object();
        if (o.ActiveInHierarchy() && !o.destroyed() && c->enabled && c->OverlapPoint(world))
            return &o;
    }
    return nullptr;
}

}  // namespace wr
