#pragma once
#include "engine/screen.h"

namespace wr {

// The game-selection screens and the learning activities. Screens not built yet ("MatchingShells",
// the mermaid screens, the quizzes) show the engine's "Coming soon" page.
void RegisterActivityScreens(ScreenRegistry& registry);

}  // namespace wr
