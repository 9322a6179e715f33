#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wr {

// Every picture the game shows, by the name the screens use ("Egg1", "GreenFishLevel1",
// "Present1"...). A picture named NAME is drawn from the file NAME.svg of the picture folder
// when there is one, rasterised at the size it is shown; creatures and objects without a file
// come from the colour emoji font, painted once. Pictures are painted on first use into
// textures of this renderer and then only copied.
class PictureCatalogue {
  public:
    // pictureFolder holds the NAME.svg files (by default <assets>/pictures).
    explicit PictureCatalogue(SDL_Renderer* renderer, const std::string& pictureFolder = "");
    ~PictureCatalogue();
    PictureCatalogue(const PictureCatalogue&) = delete;
    PictureCatalogue& operator=(const PictureCatalogue&) = delete;

    bool Has(std::string_view name) const;
    // All names, in alphabetical order.
    std::vector<std::string> Names() const;

    // The picture's width and height as drawn by its file, the larger side 1 (1 by 1 for the
    // emoji pictures and the placeholder).
    SDL_FPoint Proportions(std::string_view name);

    // Draws the picture stretched over dest (renderer pixels), turned clockwise by angleDegrees
    // about the centre of dest and mirrored left-right when flipX. tint multiplies the colours;
    // tint.a is the opacity. An unknown name draws a magenta placeholder with a cross.
    void Draw(std::string_view name, const SDL_FRect& dest, double angleDegrees, bool flipX,
              SDL_Color tint);

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    struct Picture;  // its SVG file or emoji glyphs, and its textures

    SDL_Texture* TextureFor(Picture& picture, const SDL_FRect& dest);
    TTF_Font* EmojiFont();

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::shared_ptr<Picture>, NameHash, std::equal_to<>> pictures_;
    std::shared_ptr<Picture> placeholder_;
    // The colour emoji font, this catalogue's own: a font kept past the last TTF_Quit would point
    // into freed memory when the next window opens.
    TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
};

// Writes one PNG showing every picture of the catalogue with its name under it.
void WriteContactSheet(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace wr
