/*
 * Checks how a window size is turned into text and back, and which size the window opens with,
 * given the kept text and the display. Text that names no size is read as std::nullopt, and
 * opening then goes on as if nothing had been kept.
 */
#include "app/window_size.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(WindowSize, AKeptTextNamesASizeOrNone) {
    const struct {
        std::string_view text;
        std::optional<WindowSize> size;
    } cases[]{
        {"1600 900", WindowSize{1600, 900}},
        {"1600 900\n", WindowSize{1600, 900}},
        {"fullscreen", WindowSize{.fullscreen = true}},
        {"", std::nullopt},
        {"1600", std::nullopt},
        {"1600x900", std::nullopt},
        {"wide tall", std::nullopt},
        {"100 80", std::nullopt},  // too small to show the game
        {"-1600 900", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.size) << c.text;
    // Whatever is written must be readable again, or the size kept would be lost at the next
    // start.
    for (const WindowSize size : {WindowSize{1600, 900}, WindowSize{.fullscreen = true}})
        EXPECT_EQ(ParseWindowSize(WindowSizeText(size)), size);
}

TEST(WindowSize, TheWindowOpensAsLastClosedOrFullScreenOnASmallDisplayAtFirst) {
    // A kept size is cut to the display, so 1600 by 900 opens as 1366 by 768 on the smaller one; a
    // display of 0 by 0 cuts nothing.
    const struct {
        std::optional<std::string> kept;
        int displayWidth, displayHeight;
        WindowSize opens;
    } cases[]{
        {std::nullopt, 1366, 768, {.fullscreen = true}},
        {std::nullopt, 1280, 800, {.fullscreen = true}},
        {std::nullopt, 1920, 1080, {1280, 720}},
        {"not a size", 1920, 1080, {1280, 720}},
        {"1600 900", 1920, 1080, {1600, 900}},
        {"1600 900", 1366, 768, {1366, 768}},  // a smaller display than the last
        {"1600 900", 0, 0, {1600, 900}},       // a display that gives no size
        {"fullscreen", 1920, 1080, {.fullscreen = true}},
    };
    for (const auto& c : cases) {
        MemoryDataFolder folder;
        // Without a kept text no file is written at all, which is a different case from a file
        // with unreadable text.
        if (c.kept)
            folder.Write(kWindowSizeFile,
                         {reinterpret_cast<const uint8_t*>(c.kept->data()), c.kept->size()});
        EXPECT_EQ(InitialWindowSize(folder, c.displayWidth, c.displayHeight), c.opens)
            << c.kept.value_or("none") << " on " << c.displayWidth;
    }
}

}  // namespace
}  // namespace wr
