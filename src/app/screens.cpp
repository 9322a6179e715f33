#include "app/screens.h"

#include "engine/screen.h"

namespace wr {

void RegisterScreens(ScreenRegistry& registry) {
    RegisterEngineDemo(registry);
}

}  // namespace wr
