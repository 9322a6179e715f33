#pragma once
#include "engine/screen.h"

namespace wr {

// The parent portal ("ParentPortalSelectUser", "ParentPortalWordLists") and the child's
// achievements ("Achievements", "AchievementsByList", and the listing of all words).
void RegisterPortalScreens(ScreenRegistry& registry);

}  // namespace wr
