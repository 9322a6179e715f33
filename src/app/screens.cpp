#include "app/screens.h"

#include "activities/activity_screens.h"
#include "activities/chest_quiz_screens.h"
#include "activities/matching_shells.h"
#include "activities/mermaid_layout.h"
#include "aquarium/aquarium.h"
#include "engine/screen.h"
#include "menus/menu_screens.h"
#include "menus/parent_portal_screens.h"

namespace wr {

void RegisterScreens(ScreenRegistry& registry) {
    RegisterEngineDemo(registry);
    RegisterMenuScreens(registry);
    RegisterPortalScreens(registry);
    RegisterQuizScreens(registry);
    RegisterAquariumScreens(registry);
    RegisterActivityScreens(registry);
    RegisterMatchingShells(registry);
    RegisterMermaidScreens(registry);
}

}  // namespace wr
