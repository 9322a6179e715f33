/*
 * Picks the asset folder: a non-empty environment variable wins, then SDL's base path, then
 * `assets` relative to the working directory.
 */
#include "engine/asset_dir.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>

namespace wr {

std::string AssetDir() {
    if (const char* dir = std::getenv("WORDREEF_ASSET_DIR"); dir && *dir) return dir;
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "assets" : std::string("assets");
    SDL_free(base);
    return dir;
}

}  // namespace wr
