#include "app/screens.h"

#include "activities/frame/activity_screens.h"
#include "activities/matching_shells/matching_shells.h"
#include "activities/mermaid/mermaid_layout.h"
#include "activities/quizzes/chest_quiz_screens.h"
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
