/*
 * Pairs screen names with their build functions, each wrapped in ForCurrentPlayer. LoadScreen
 * calls use the same names, as SandSpelling does for "SelectThirdGame", so a rename must be made
 * in both places.
 */
#include "activities/frame/activity_screens.h"

#include "activities/flash_cards/flash_cards.h"
#include "activities/frame/select_games.h"
#include "menus/menu_screens.h"

namespace wr {

void RegisterActivityScreens(ScreenRegistry& registry) {
    registry.Add("SelectFirstGame", ForCurrentPlayer(BuildSelectFirstGame));
    registry.Add("SelectSecondGame", ForCurrentPlayer(BuildSelectSecondGame));
    registry.Add("SandSpelling", ForCurrentPlayer(BuildSandSpelling));
    registry.Add("SelectThirdGame", ForCurrentPlayer(BuildSelectThirdGame));
    registry.Add("FlashCards", ForCurrentPlayer(BuildFlashCards));
}

}  // namespace wr
