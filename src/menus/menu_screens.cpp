#include "menus/menu_screens.h"

#include "engine/screen.h"
#include "menus/home.h"
#include "menus/player_screens.h"
#include "menus/reward_screens.h"
#include "menus/start_pages.h"

namespace wr {

void RegisterMenuScreens(ScreenRegistry& registry) {
    registry.Add("QuillfenPage", BuildQuillfenPage);
    registry.Add("LandingPage", BuildLandingPage);
    registry.Add("Home", BuildHome);
    registry.Add("SelectAUser", BuildSelectAUser);
    registry.Add("EnterName", BuildEnterName);
    registry.Add("PlayerHome", BuildPlayerHome);
    registry.Add("GetCoins", BuildGetCoins);
    registry.Add("OpenTreasureChest", BuildOpenTreasureChest);
}

}  // namespace wr
