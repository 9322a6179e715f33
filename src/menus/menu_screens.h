#pragma once

#include "engine/screen.h"

namespace wr {

// The first screen of the game: the maker's splash screen.
inline constexpr const char* kMenuFirstScreen = "QuillfenPage";

// "QuillfenPage", "LandingPage", "Home", "SelectAUser", "EnterName", "PlayerHome", "GetCoins" and
// "OpenTreasureChest".
void RegisterMenuScreens(ScreenRegistry& registry);

}  // namespace wr
