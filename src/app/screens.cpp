#include "app/screens.h"

#include "activities/activities.h"
#include "aquarium/aquarium.h"
#include "engine/screen.h"
#include "menus/menu_screens.h"
#include "menus/parent_portal_screens.h"

namespace wr {

void RegisterScreens(ScreenRegistry& registry) {
    RegisterEngineDemo(registry);
    RegisterMenuScreens(registry);
    RegisterPortalScreens(registry);
    RegisterAquariumScreens(registry);
    RegisterActivityScreens(registry);
}

}  // namespace wr
