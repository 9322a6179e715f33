#pragma once
// Screens that work on the current player's record.
#include "engine/screen.h"

namespace wr {

// A screen that works on the current player. Opened with no player chosen (only a developer's
// --screen can do that), it sends the game to the main menu instead of reading a missing record.
ScreenRegistry::Builder ForCurrentPlayer(ScreenRegistry::Builder build);

}  // namespace wr
