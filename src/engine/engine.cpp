#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/behaviour.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace wr {
namespace {

constexpr int kMaxStepsPerFrame = 5;  // a long frame does not snowball into more physics
// The longest frame the controllers see: after the game was paused in the background, a fish
// moved by its speed times the frame time would otherwise jump out of the tank.
constexpr float kMaxFrameSeconds = 0.1f;
static_assert(Engine::kIdleFrameSeconds < kMaxFrameSeconds);
// How far (design units) a finger pressed on a button in a scroll view moves before it scrolls
// instead: a tap that wobbles a little still presses the button.
constexpr float kScrollDeadZone = 14;

// Runs a hook of a controller on `holder`, keeping one faulty controller from ending the frame.
template <class F>
void Guarded(Log& log, const Object& holder, F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        log.Line("A controller on " + holder.name() + " ended with an error: " + e.what());
    }
}

bool CatchesPointer(const Object& o) {
    if (const Image* image = o.Get<Image>(); image && image->enabled) return true;
    return o.Get<Text>() || o.Get<Button>() || o.Get<InputField>() || o.Get<ScrollView>();
}

// An object with a collider is hit inside it alone, so a press beside a round thing goes to
// what lies under the finger rather than to the round thing's square picture.
bool Hits(const Object& o, Vec2 world) {
    bool collides = false;
    for (auto& c : o.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && collider->enabled) {
            if (collider->OverlapPoint(world)) return true;
            collides = true;
        }
    return !collides && CatchesPointer(o) && WithinRect(o, world);
}

// The last object drawn at the point: children above parents, later siblings above earlier. What
// a scroll view holds is hit only inside it, where it is seen.
Object* TopmostAt(Object& o, Vec2 world) {
    if (!o.activeSelf() || o.destroyed()) return nullptr;
    if (const CanvasGroup* group = o.Get<CanvasGroup>(); group && !group->blocksPointer)
        return nullptr;
    if (!o.Get<ScrollView>() || WithinRect(o, world))
        for (size_t i = o.children().size(); i-- > 0;)
            if (Object* hit = TopmostAt(*o.children()[i], world)) return hit;
    return o.parent() && Hits(o, world) ? &o : nullptr;
}

}  // namespace

bool WithinRect(const Object& o, Vec2 world) {
    if (o.size.x <= 0 || o.size.y <= 0) return false;
    const Affine m = o.WorldMatrix();
    if (m.ScaleX() <= 0 || m.ScaleY() <= 0) return false;
    const Vec3 local = m.ApplyInverse({world.x, world.y, 0});
    return std::abs(local.x) <= o.size.x / 2 && std::abs(local.y) <= o.size.y / 2;
}

void Camera::SetOutputSize(int width, int height) {
    width_ = width, height_ = height;
    scale_ = std::min(width / kDesignWidth, height / kDesignHeight);
    offsetX_ = (width - kDesignWidth * scale_) / 2;
    offsetY_ = (height - kDesignHeight * scale_) / 2;
}

Vec3 Camera::WorldToScreen(Vec3 w) const {
    return {offsetX_ + (w.x + kDesignWidth / 2) * scale_,
            offsetY_ + (w.y + kDesignHeight / 2) * scale_, w.z - kZ};
}

Vec3 Camera::ScreenToWorld(Vec3 s) const {
    return {(s.x - offsetX_) / scale_ - kDesignWidth / 2,
            (s.y - offsetY_) / scale_ - kDesignHeight / 2, s.z + kZ};
}

Engine::Engine(Services s, Audio& audio, const ScreenRegistry& registry)
    : platform_{s.clock, s.random, s.log, s.dataFolder, s.analytics, *this, s.system},
      audio_(audio),
      registry_(registry) {
    time_ = s.clock.SecondsSinceStart();
    persistent_ = std::make_unique<Screen>(*this, "");
    screen_ = std::make_unique<Screen>(*this, "");
}

Engine::~Engine() {
    screen_.reset();
    persistent_.reset();
}

uint64_t Engine::Register(Object& object) {
    const uint64_t id = nextId_++;
    live_[id] = &object;
    return id;
}

Object* LiveObject(const Engine& engine, uint64_t id) {
    return engine.Live(id);
}

Object* Engine::Live(uint64_t id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

void Engine::LoadScreen(std::string_view name) {
    pendingLoad_ = name;
    loadPending_ = true;
    if (!inFrame_ && !loading_) ApplyLoad();
}

void Engine::ApplyLoad() {
    loading_ = true;
    // A screen whose set-up asks for another one at once is replaced by it; the bound keeps two
    // such screens from sending the game round in circles.
    for (int hops = 0; loadPending_ && hops < 8; ++hops) {
        loadPending_ = false;
        if (hops == 0 && onScreenEnding && !screen_->name().empty()) onScreenEnding();
        screen_.reset();  // the old screen ends with its objects, timed steps and voice
        audio_.EndScreen();
        Build(pendingLoad_);
    }
    loadPending_ = false;
    loading_ = false;
}

void Engine::Build(const std::string& name) {
    screen_ = std::make_unique<Screen>(*this, name);
    const ScreenRegistry::Builder* builder = registry_.Find(name);
    if (!builder) log().Warning("Screen not built yet: " + name);
    const ScreenRegistry::Builder* comingSoon = registry_.Find(kComingSoonScreen);
    const ScreenRegistry::Builder fallback = comingSoon ? *comingSoon : BuildComingSoon;
    try {
        screen_->Build(builder ? *builder : fallback);
    } catch (const std::exception& e) {
        log().Warning("Screen " + name + " could not be built: " + e.what());
        screen_ = std::make_unique<Screen>(*this, name);
        screen_->Build(fallback);
    }
}

void Engine::Frame() {
    inFrame_ = true;
    ++frame_;
    deltaTime_ = std::min(clock().FrameSeconds(), kMaxFrameSeconds);
    time_ = clock().SecondsSinceStart();
    audio_.Update();
    input_.BeginFrame();
    DeliverKeys();
    // New controllers start before they meet anything: contacts and presses come after Start.
    RunBehaviours(*persistent_, false);
    RunBehaviours(*screen_, false);
    StepPhysics();
    DeliverPointer();
    RunBehaviours(*persistent_, true);
    RunBehaviours(*screen_, true);
    auto alive = [this](uint64_t id) {
        const Object* o = Live(id);
        return o && !o->destroyed();
    };
    persistent_->tasks().Tick(alive);
    screen_->tasks().Tick(alive);
    EndFrame();
}

double Engine::IdleSeconds() {
    if (audio_.Speaking() || input_.pointerHeld()) return 0;
    const double due =
        std::min(persistent_->tasks().NextWakeTime(), screen_->tasks().NextWakeTime());
    return std::clamp(due - clock().SecondsSinceStart(), 0.0, kIdleFrameSeconds);
}

void Engine::StepPhysics() {
    physicsDebt_ += deltaTime_;
    int steps = 0;
    while (physicsDebt_ >= Physics::kStepSeconds && steps < kMaxStepsPerFrame) {
        persistent_->physics().Step();
        screen_->physics().Step();
        physicsDebt_ -= Physics::kStepSeconds;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame)
        physicsDebt_ = std::min(physicsDebt_, double(Physics::kStepSeconds));
}

Object* Engine::ObjectAt(Vec2 screenPoint) {
    const Vec3 w = camera_.ScreenToWorld({screenPoint.x, screenPoint.y, 0});
    if (Object* hit = TopmostAt(persistent_->root(), {w.x, w.y})) return hit;
    return TopmostAt(screen_->root(), {w.x, w.y});
}

Object* Engine::KeyFocus() {
    Object* o = Live(keyFocus_);
    if (!o || o->destroyed() || !o->ActiveInHierarchy()) return nullptr;
    const Button* button = o->Get<Button>();
    return button && button->IsInteractable() ? o : nullptr;
}

// The buttons whose middle a finger could press now (shown, interactable, on top), by rows
// from the top, and from the left within a row.
std::vector<Object*> Engine::Pressable() {
    std::vector<Object*> found;
    auto walk = [&](auto&& self, Object& o) -> void {
        if (!o.activeSelf() || o.destroyed()) return;
        if (const Button* button = o.Get<Button>(); button && button->IsInteractable()) {
            const Vec3 s = camera_.WorldToScreen(o.position());
            for (const Object* hit = ObjectAt({s.x, s.y}); hit; hit = hit->parent())
                if (hit == &o) {
                    found.push_back(&o);
                    break;
                }
        }
        for (const auto& child : o.children()) self(self, *child);
    };
    walk(walk, screen_->root());
    walk(walk, persistent_->root());
    constexpr float kRow = 120;  // design units: buttons this close in height share a row
    auto place = [](const Object* o) {
        const Vec3 p = o->position();
        return std::pair{-std::round(p.y / kRow), p.x};
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Object* a, const Object* b) { return place(a) < place(b); });
    return found;
}

void Engine::DeliverKeys() {
    if (input_.tabs() != 0) {
        const std::vector<Object*> buttons = Pressable();
        if (!buttons.empty()) {
            const auto at = std::find(buttons.begin(), buttons.end(), KeyFocus());
            const auto n = static_cast<std::ptrdiff_t>(buttons.size());
            // From no focus, Tab takes the first and Shift+Tab the last.
            std::ptrdiff_t next = at == buttons.end() ? (input_.tabs() > 0 ? 0 : n - 1)
                                                      : (at - buttons.begin()) + input_.tabs();
            next = ((next % n) + n) % n;
            keyFocus_ = buttons[static_cast<size_t>(next)]->id();
        }
    }
    if (Object* focus = KeyFocus(); focus && input_.enterPressed()) {
        // A finger put down and lifted in the middle: pressed in the next frame, let go after.
        constexpr int64_t kKeyFinger = -2;
        const Vec3 s = camera_.WorldToScreen(focus->position());
        input_.PointerDown(kKeyFinger, {s.x, s.y});
        input_.PointerUp(kKeyFinger, {s.x, s.y});
    }
}

Object* Engine::PressTarget() {
    Object* o = Live(pressTarget_);
    return o && !o->destroyed() ? o : nullptr;
}

void Engine::DeliverPointer() {
    const PointerEvent e{input_.pointerPosition(), input_.pointerDelta()};
    auto each = [this](Object& o, auto&& call) {
        for (size_t i = 0; i < o.components().size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(o.components()[i].get());
            if (b && b->enabled && !o.destroyed()) Guarded(log(), o, [&] { call(*b); });
        }
    };
    if (input_.pointerWentDown()) {
        pressTarget_ = scrollCandidate_ = 0;
        pressStart_ = e.position;
        for (Object* o = ObjectAt(e.position); o && o->parent(); o = o->parent()) {
            bool taken = false;
            each(*o, [&](Behaviour& b) {
                b.ignoresPointer_ = false;
                b.OnPointerDown(e);
                taken = taken || !b.ignoresPointer_;
            });
            if (taken) {
                pressTarget_ = o->id();
                if (!o->Get<ScrollView>() && o->parent())
                    if (ScrollView* view = o->parent()->GetInParent<ScrollView>())
                        scrollCandidate_ = view->object().id();
                break;
            }
        }
    }
    Object* target = PressTarget();
    if (!target) return;
    if (input_.pointerHeld() && !input_.pointerWentDown() && !(e.delta == Vec2{})) {
        bool taken = false;
        each(*target, [&](Behaviour& b) {
            b.ignoresDrag_ = false;
            b.OnPointerDrag(e);
            taken = taken || !b.ignoresDrag_;
        });
        if (!taken) HandOverToScrollView(e);
        target = PressTarget();
        if (!target) return;
    }
    if (input_.pointerWentUp()) {
        each(*target, [&](Behaviour& b) { b.OnPointerUp(e); });
        pressTarget_ = 0;
    }
}

void Engine::HandOverToScrollView(const PointerEvent& e) {
    const Object* view = Live(scrollCandidate_);
    if (!view || view->destroyed()) return;
    const Vec2 moved = e.position - pressStart_;
    if (std::hypot(moved.x, moved.y) < kScrollDeadZone * camera_.scale()) return;
    // From here on the press is the scroll view's: the button under the finger will not click.
    scrollCandidate_ = 0;
    pressTarget_ = view->id();
    ScrollView& scroll = *view->Get<ScrollView>();
    Guarded(log(), *view, [&] {
        scroll.OnPointerDown(e);
        scroll.OnPointerDrag({e.position, moved});
    });
}

void Engine::RunBehaviours(Screen& screen, bool update) {
    std::vector<Behaviour*> behaviours;
    screen.root().ForEach([&](Object& o) {
        for (auto& c : o.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    });
    // Objects made during these calls wait for the next frame; destroyed ones stay in memory
    // until the end of this one, so the pointers hold.
    for (Behaviour* b : behaviours) {
        Object& o = b->object();
        if (!b->enabled || o.destroyed() || !o.ActiveInHierarchy()) continue;
        if (!b->started_) {
            b->started_ = true;
            Guarded(log(), o, [&] { b->Start(); });
            if (!b->enabled || o.destroyed() || !o.ActiveInHierarchy()) continue;
        }
        if (update) Guarded(log(), o, [&] { b->Update(); });
    }
}

void Engine::EndFrame() {
    screen_->RemoveDestroyed();
    persistent_->RemoveDestroyed();
    inFrame_ = false;
    if (loadPending_) ApplyLoad();
}

Object* Engine::Find(std::string_view name) {
    if (Object* o = screen_->Find(name)) return o;
    return persistent_->Find(name);
}

Object* Engine::FindWithText(std::string_view text) {
    if (Object* o = screen_->FindWithText(text)) return o;
    return persistent_->FindWithText(text);
}

}  // namespace wr
