// Temporary stand-in until the save file's encoder lands: it writes an empty file, so that the
// player core can be built and tested. The save file replaces this whole file.
#include "core/game_manager.h"

namespace wr {

void GameManager::Save() {
    platform.log.Line("Save");
    platform.dataFolder.Write("playerInfo.dat", {});
}

void GameManager::Load() {
    platform.log.Line("Load");
    if (!platform.dataFolder.Exists("playerInfo.dat")) return;
    platform.log.Line("File Exists");
}

void GameManager::DeleteFile() {
    platform.dataFolder.Delete("playerInfo.dat");
}

}  // namespace wr
