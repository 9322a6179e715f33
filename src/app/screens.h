#pragma once

namespace wr {

class ScreenRegistry;

// The one table of the game's screens: every screen folder adds its own.
void RegisterScreens(ScreenRegistry& registry);
// Where the game starts when no --screen is given.
inline constexpr const char* kFirstScreen = "QuillfenPage";  // the splash screen

void RegisterEngineDemo(ScreenRegistry& registry);

}  // namespace wr
