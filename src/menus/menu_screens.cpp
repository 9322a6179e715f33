/*
 * Ties the screen names of the menus to the functions that build them.
 */
#include "menus/menu_screens.h"

#include "engine/engine.h"
#include "menus/coming_soon.h"
#include "menus/home.h"
#include "menus/player_screens.h"
#include "menus/rest_time.h"
#include "menus/reward_screens.h"
#include "menus/start_pages.h"
#include "screens/current_player.h"

namespace wr {

void RegisterMenuScreens(ScreenRegistry& registry) {
    registry.Add("QuillfenPage", BuildQuillfenPage);
    registry.Add("LandingPage", BuildLandingPage);
    registry.Add("Home", BuildHome);
    registry.Add("SelectAUser", BuildSelectAUser);
    registry.Add("EnterName", BuildEnterName);
    // The builders wrapped in ForCurrentPlayer make pages about one player; the others are
    // registered as they are.
    registry.Add("PlayerHome", ForCurrentPlayer(BuildPlayerHome));
    registry.Add("GetCoins", ForCurrentPlayer(BuildGetCoins));
    registry.Add("RestTime", ForCurrentPlayer(BuildRestTime));
    registry.Add("OpenTreasureChest", BuildOpenTreasureChest);
    // Registered under the shared constant, so code that loads this screen by kComingSoonScreen
    // cannot drift from it.
    registry.Add(std::string(kComingSoonScreen), BuildComingSoonPage);
}

}  // namespace wr
