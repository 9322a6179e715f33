/*
 * Wraps a screen's builder so that the current player is checked each time the screen is built,
 * not when the wrapper is made.
 */
#include "screens/current_player.h"

#include "core/game_manager.h"
#include "engine/engine.h"

namespace wr {

ScreenRegistry::Builder ForCurrentPlayer(ScreenRegistry::Builder build) {
    return [build = std::move(build)](Screen& screen) {
        if (GameManager::gm && GameManager::gm->GetPlayer()) {
            build(screen);
        } else {
            screen.engine().LoadScreen("Home");
        }
    };
}

}  // namespace wr
