#pragma once

#include "engine/screen.h"

namespace wr {

// The first screen of the game: the maker's splash screen.
inline constexpr const char* kMenuFirstScreen = "QuillfenPage";

// "QuillfenPage", "LandingPage", "Home", "SelectAUser", "EnterName", "PlayerHome", "GetCoins" and
// "OpenTreasureChest".
void RegisterMenuScreens(ScreenRegistry& registry);

// A screen that works on the current player. Opened with no player chosen (only a developer's
// --screen can do that), it sends the game to the main menu instead of reading a missing record.
ScreenRegistry::Builder ForCurrentPlayer(ScreenRegistry::Builder build);

}  // namespace wr
