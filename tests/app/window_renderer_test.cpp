/*
 * Checks how a renderer name is judged to be software OpenGL and, on desktop Linux, how a device
 * folder is judged to hint at a GPU. Both run on made-up input, so the result does not depend on
 * the machine running the tests.
 */
#include "app/window_renderer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

TEST(WindowRenderer, OnlyOpenGlThatDrawsOnTheProcessorCountsAsSoftware) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"", true},  // no OpenGL at all
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
    };
    // The Radeon name contains "LLVM" and is still hardware, so that word alone must not decide;
    // the ANGLE name has SwiftShader in the middle, so looking at the start is not enough.
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(WindowRenderer, AGpuIsLookedForOnlyWhereLinuxShowsADeviceForOne) {
    const struct {
        const char* node;  // made in an empty device folder; "" for none
        bool gpu;
    } cases[] = {{"", false}, {"dri", true}, {"nvidia0", true}, {"null", false}};
    for (const auto& c : cases) {
        const auto dev = std::filesystem::path(::testing::TempDir()) / "wr-dev";
        // Clears what an interrupted run may have left, since an old "dri" would spoil the
        // empty-folder case.
        std::filesystem::remove_all(dev);
        std::filesystem::create_directories(dev);
        // An empty name creates nothing. "dri" is a plain file here, so its presence by name is
        // what counts.
        if (*c.node) std::ofstream(dev / c.node).put('\n');
        EXPECT_EQ(MayHaveGpu(dev), c.gpu) << c.node;
        std::filesystem::remove_all(dev);
    }
}
#endif

}  // namespace
}  // namespace wr
