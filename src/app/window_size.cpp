/*
 * Opens and closes the game window and turns its size into a short text and back. OpenGameWindow
 * measures the display and InitialWindowSize fits the kept text to it; CloseGameWindow writes the
 * text that the next start parses. The browser build reads nothing and uses the defaults of
 * WindowSize.
 */
#include "app/window_size.h"

#include <algorithm>
#include <sstream>

namespace wr {
namespace {

constexpr int kSmallDisplayWidth = 1366;
constexpr int kLeastWidth = 480, kLeastHeight = 270;

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string first;
    if (!(in >> first)) return std::nullopt;
    if (first == "fullscreen") return WindowSize{.fullscreen = true};
    WindowSize size;
    std::istringstream width(first);
    // The number must use up the whole first word, so "1600x900" is refused. Text after the height
    // is not looked at.
    if (!(width >> size.width) || !width.eof() || !(in >> size.height)) return std::nullopt;
    if (size.width < kLeastWidth || size.height < kLeastHeight) return std::nullopt;
    return size;
}

std::string WindowSizeText(const WindowSize& size) {
    if (size.fullscreen) return "fullscreen";
    return std::to_string(size.width) + " " + std::to_string(size.height);
}

WindowSize InitialWindowSize(const DataFolder& folder, int displayWidth, int displayHeight) {
    std::optional<WindowSize> kept;
    if (const auto bytes = folder.Read(kWindowSizeFile))
        kept = ParseWindowSize(std::string(bytes->begin(), bytes->end()));
    // A display that could not be measured has width 0 and so also starts full screen.
    if (!kept) return WindowSize{.fullscreen = displayWidth <= kSmallDisplayWidth};
    // A display smaller than the last one: the window stays on it.
    if (displayWidth > 0 && displayHeight > 0) {
        // A kept 1600 900 on a usable area of 1366 x 728 opens at 1366 x 728.
        kept->width = std::min(kept->width, displayWidth);
        kept->height = std::min(kept->height, displayHeight);
    }
    return *kept;
}

SDL_Window* OpenGameWindow(const DataFolder& folder, Uint32 flags) {
#ifdef __EMSCRIPTEN__
    // The page fits the canvas; full screen would need a tap first.
    (void)folder;
    const WindowSize size;
#else
    SDL_Rect display{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) display = {0, 0, 0, 0};
    const WindowSize size = InitialWindowSize(folder, display.w, display.h);
    if (size.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#endif
    return SDL_CreateWindow("Word Reef", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, flags);
}

void CloseGameWindow(SDL_Window* window, DataFolder& folder) {
    WindowSize size;
    // The desktop flag contains SDL's plain full-screen bit, so either kind of full screen gives a
    // value other than 0.
    size.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The size has to be read before the window is destroyed.
    SDL_GetWindowSize(window, &size.width, &size.height);
    const std::string text = WindowSizeText(size);
    try {
        folder.Write(kWindowSizeFile, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    } catch (const DataFolderError&) {
        // A folder that cannot be written: the next start opens at the first size again.
    }
    SDL_DestroyWindow(window);
}

}  // namespace wr
