#pragma once
// The desktop window opens at the size it was last closed at, kept in the data folder.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder.h"

namespace wr {

struct WindowSize {
    int width = 1280, height = 720;
    bool fullscreen = false;

    bool operator==(const WindowSize&) const = default;
};

// The file in the data folder that keeps the size: "1600 900", or "fullscreen".
inline constexpr std::string_view kWindowSizeFile = "window-size.txt";

// The size a kept text names; none for a text that names no size the window can take.
std::optional<WindowSize> ParseWindowSize(std::string_view text);
std::string WindowSizeText(const WindowSize& size);
// The kept size, made to fit the display; on a first start full screen where the display is
// 1366 pixels wide or less (a small laptop, where a window would leave the pictures small).
WindowSize InitialWindowSize(const DataFolder& folder, int displayWidth, int displayHeight);

// Opens the game's window at its initial size, centred; in the browser at 1280 x 720, which the
// page then fits to the canvas.
SDL_Window* OpenGameWindow(const DataFolder& folder, Uint32 flags);
// Keeps the window's size for the next start, then closes it.
void CloseGameWindow(SDL_Window* window, DataFolder& folder);

}  // namespace wr
