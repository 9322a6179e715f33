// A screen of 100 swimming objects with colliders and labels: one frame of logic and physics
// (EngineUpdate) and its drawing at 1920 × 1080 with the software renderer (EngineDraw).
#include <benchmark/benchmark.h>

#include "engine/harness.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Swims between x = -900 and 900 at 200 units a second. The way it moves and the way it faces are
// kept apart: Update reverses direction_ by position alone, while the object's half turn comes
// from its contact with a wall.
class Swim final : public Behaviour {
  public:
    void Update() override {
        object().localPosition.x += 200 * direction_ * deltaTime();
        if (std::abs(object().localPosition.x) > 900) direction_ = -direction_;
    }
    void OnTriggerEnter(Object& other) override {
        if (other.tag() == "SideOfTank") object().Rotate180AboutY();
    }

  private:
    float direction_ = 1;
};

void BuildCrowd(Screen& s, int count) {
    Object& background = s.Create("Background");
    background.size = {1920, 1080};
    background.Add<Image>("", Color{20, 90, 150, 255});
    for (float x : {-940.f, 940.f}) {
        Object& wall = s.Create("Wall");
        wall.SetTag("SideOfTank");
        wall.localPosition = {x, 0, 0};
        // A trigger reports the contact to Swim without being solid. The wall's inner face lies at
        // 920 and a fish's circle reaches 35, so the contact begins near x = 885, before Update
        // reverses at 900.
        wall.Add<BoxCollider>(Vec2{40, 1080}).isTrigger = true;
    }
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        Object& fish = s.Create(std::string("Fish").append(number));
        // A diagonal from (-850, -480): fish 99 starts at (833, 470.4), inside the turning limit,
        // whereas i = 103 would start at 901, beyond it. Neighbours lie about 19.5 units apart, so
        // their circles overlap from the start.
        fish.localPosition = {-850.f + 17.f * i, -480.f + 9.6f * i, 10};
        fish.size = {120, 70};
        fish.Add<Image>("GreenFishLevel1");
        fish.Add<CircleCollider>(35.f);
        fish.Add<RigidBody>(RigidBody::Type::Kinematic);
        fish.Add<Swim>();
        Object& label = fish.AddChild("Text");
        label.size = {110, 50};
        label.Add<Text>(std::string("w").append(number), 36);
    }
}

void EngineUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Both lambdas hold count by value, since the inner one is kept in the registry until Open
    // builds the screen.
    Harness h([count](ScreenRegistry& r) {
        r.Add("Crowd", [count](Screen& s) { BuildCrowd(s, count); });
    });
    h.Open("Crowd");
    for (auto _ : state) h.RunFrame();
}
BENCHMARK(EngineUpdate)->Arg(100)->Unit(benchmark::kMicrosecond);

void EngineDraw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Harness h([count](ScreenRegistry& r) {
        r.Add("Crowd", [count](Screen& s) { BuildCrowd(s, count); });
    });
    h.Open("Crowd");
    Renderer& renderer = h.renderer();
    for (auto _ : state) {
        renderer.Invalidate();  // drawn whole, as a frame in which the crowd swims is
        renderer.Draw(h.engine());
        renderer.Present();
    }
}
BENCHMARK(EngineDraw)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wr
