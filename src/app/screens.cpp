#include "app/screens.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "activities/activities.h"
#include "aquarium/aquarium.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "menus/menu_screens.h"
#include "menus/parent_portal_screens.h"
#include "menus/rest_time.h"
#include "screens/current_player.h"

namespace wr {
namespace {

// The screens that serve before a player is chosen, or need none.
constexpr std::string_view kWithoutPlayer[] = {
    "QuillfenPage", "LandingPage",       "Home",       "SelectAUser",    "ParentPortalSelectUser",
    "SelectAFish",  "OpenTreasureChest", "EngineDemo", kComingSoonScreen};

}  // namespace

void RegisterScreens(ScreenRegistry& registry) {
    RegisterEngineDemo(registry);
    RegisterMenuScreens(registry);
    RegisterPortalScreens(registry);
    RegisterAquariumScreens(registry);
    RegisterActivityScreens(registry);
    // Every other screen works on the current player: without one it goes back to Home. Every
    // screen counts the day's play and keeps the daily limit.
    registry.WrapEach([](const std::string& name, ScreenRegistry::Builder build) {
        // std::find, not std::ranges::find: the web build's libc++ has no ranges algorithms.
        ScreenRegistry::Builder checked =
            std::find(std::begin(kWithoutPlayer), std::end(kWithoutPlayer), name) !=
                    std::end(kWithoutPlayer)
                ? std::move(build)
                : ForCurrentPlayer(std::move(build));
        return [checked = std::move(checked)](Screen& screen) {
            checked(screen);
            DailyPlay::Place(screen);
        };
    });
}

}  // namespace wr
