#pragma once
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/platform.h"

namespace wr {

// An engine without a window: logic, physics and timed steps at 60 frames a second.
struct EngineFixture : ::testing::Test {
    // Sound clips are looked for in `assetDir`; the default has none.
    explicit EngineFixture(std::string assetDir = "/nonexistent")
        : audio{fake.clock, fake.log, std::move(assetDir), false} {
        audio.Record();
    }

    FakePlatform fake;
    ScreenRegistry registry;
    Audio audio;
    Engine engine{{fake.clock, fake.random, fake.log, fake.dataFolder, fake.analytics, fake.system},
                  audio,
                  registry};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            fake.clock.Advance(1.0 / 60);
            engine.Frame();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // A press and release on a design-canvas point, a frame apart.
    void Tap(Vec2 design) {
        const Vec3 s = engine.camera().WorldToScreen({design.x, design.y, 0});
        engine.input().PointerDown(-1, {s.x, s.y});
        Frames(1);
        engine.input().PointerUp(-1, {s.x, s.y});
        Frames(1);
    }
};

}  // namespace wr
