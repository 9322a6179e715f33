/*
 * Adds six screens to the registry by name, each with the function that lays it out. Five show one
 * player's data and pass through ForCurrentPlayer; the chooser of players is added bare, since it
 * is where the player gets picked in the first place.
 */
#include "menus/parent_portal_screens.h"

#include <string>

#include "menus/achievements.h"
#include "menus/achievements_and_badges.h"
#include "menus/achievements_by_list.h"
#include "menus/parent_portal_progress.h"
#include "menus/parent_portal_select_user.h"
#include "menus/parent_portal_word_lists.h"
#include "screens/current_player.h"

namespace wr {

void RegisterPortalScreens(ScreenRegistry& registry) {
    registry.Add("ParentPortalSelectUser", BuildParentPortalSelectUser);
    registry.Add("ParentPortalWordLists", ForCurrentPlayer(BuildParentPortalWordLists));
    registry.Add("ParentPortalProgress", ForCurrentPlayer(BuildParentPortalProgress));
    registry.Add("Achievements", ForCurrentPlayer(BuildAchievements));
    registry.Add("AchievementsByList", ForCurrentPlayer(BuildAchievementsByList));
    registry.Add(std::string(kAllWordsScreen), ForCurrentPlayer(BuildAchievementsAllWords));
}

}  // namespace wr
