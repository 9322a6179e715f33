#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// Every picture the game shows, by the name the screens use ("Egg1", "GreenFishLevel1",
// "Present1"...). Creatures and objects come from the colour emoji font where a glyph fits; the
// rest are drawn shapes. Each picture is painted once, on first use, into a texture of this
// renderer and then only copied.
class PictureCatalogue {
  public:
    explicit PictureCatalogue(SDL_Renderer* renderer);
    ~PictureCatalogue();
    PictureCatalogue(const PictureCatalogue&) = delete;
    PictureCatalogue& operator=(const PictureCatalogue&) = delete;

    static bool Has(std::string_view name);
    // All names, in catalogue order.
    static std::vector<std::string> Names();

    // Draws the picture stretched over dest (renderer pixels), turned clockwise by angleDegrees
    // about the centre of dest and mirrored left-right when flipX. tint multiplies the colours;
    // tint.a is the opacity. An unknown name draws a magenta placeholder with a cross.
    void Draw(std::string_view name, const SDL_FRect& dest, double angleDegrees, bool flipX,
              SDL_Color tint);

  private:
    SDL_Texture* TextureFor(std::string_view name);

    SDL_Renderer* renderer_;
    // The colour emoji font, this catalogue's own: a font kept past the last TTF_Quit would point
    // into freed memory when the next window opens.
    TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

// Writes one PNG showing every picture of the catalogue with its name under it.
void WriteContactSheet(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace wr
