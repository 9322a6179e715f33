#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/harness.h"

namespace wr {

// An engine without a window, driven as the scripts drive it: logic, physics and timed steps at
// 60 frames a second. A step the driver cannot do (a tap that another object would take) throws
// and fails the test, as does a draw at random that the test did not queue. Sound clips are looked
// for in `assetDir`; the default has none.
struct EngineFixture : ::testing::Test, Harness {
    explicit EngineFixture(std::string assetDir = "/nonexistent")
        : Harness({}, std::move(assetDir)) {}

    // A draw made outside a frame (while a screen was built) whose error the engine caught.
    void TearDown() override { EXPECT_EQ(random.fault(), "") << "a draw at random failed"; }

    HeadlessServices& fake = *this;
    Engine& engine = headlessEngine;

    // The frames of `s` seconds, to the nearest frame.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace wr
