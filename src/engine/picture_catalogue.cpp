#include "engine/picture_catalogue.h"

#include <SDL_image.h>

namespace wr {

PictureCatalogue::PictureCatalogue(SDL_Renderer* renderer) : renderer_(renderer) {}
PictureCatalogue::~PictureCatalogue() = default;
bool PictureCatalogue::Has(std::string_view) {
    return false;
}
std::vector<std::string> PictureCatalogue::Names() {
    return {};
}

void PictureCatalogue::Draw(std::string_view, const SDL_FRect& dest, double, bool, SDL_Color tint) {
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &dest);
}

void WriteContactSheet(SDL_Renderer* renderer, const std::string& pngPath) {
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    (void)renderer;
    IMG_SavePNG(sheet, pngPath.c_str());
    SDL_FreeSurface(sheet);
}

}  // namespace wr
