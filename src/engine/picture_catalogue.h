#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lru_cache.h"
#include "engine/renderer_resources.h"

namespace wr {

// Every picture the game shows, by the name the screens use ("Egg1", "GreenFishLevel1",
// "Present1"...). A picture named NAME is drawn from the file NAME.svg of the picture folder
// when there is one, rasterised at the size it is shown; creatures and objects without a file
// come from the colour emoji font. Each picture is painted once at a power-of-two size, and
// each size it is drawn at is scaled from that once into a texture of that many pixels in the
// renderer's own format, mirrored when it is drawn mirrored; both are kept within a fixed bound
// on their memory, whatever the window's size, the least recently drawn given back first.
// Backdrops, larger than the largest power of two, are painted at the size they are drawn.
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
    // Whether Draw with these arguments, untinted and unturned, covers the output of w x h
    // pixels with pixels that are not see-through.
    bool CoversOpaquely(std::string_view name, const SDL_FRect& dest, bool flipX, int w, int h);
    // Gives back the drawn textures (a screen that ends), keeping the paintings they came from.
    void ReleaseDrawn() { drawn_.Clear(); }

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    struct Picture;  // its SVG file or emoji glyphs
    struct Drawn {
        TexturePtr texture;
        bool opaque;  // no pixel is see-through
    };
    // The fullest tank draws two and a half 1920 x 1080 windows' worth of pictures.
    static constexpr size_t kMasterBytes = 16 << 20, kDrawnBytes = 32 << 20;

    static Uint32 NativeFormat(SDL_Renderer* renderer);
    Picture& Find(std::string_view name);
    static std::string Key(const Picture& picture, int w, int h, bool flipX);
    // The picture painted to fit a square of `side` (emoji pictures: always kSide).
    SDL_Surface* Master(Picture& picture, int side);
    // The painted surface in the renderer's format, the painted one freed; null without one.
    SDL_Surface* InNativeFormat(SDL_Surface* painted) const;
    Drawn* DrawnAt(Picture& picture, int w, int h, bool flipX);
    TTF_Font* EmojiFont();

    TtfSession ttf_;  // before the emoji font, which closes first
    SDL_Renderer* renderer_;
    Uint32 format_;
    std::unordered_map<std::string, std::shared_ptr<Picture>, NameHash, std::equal_to<>> pictures_;
    std::shared_ptr<Picture> placeholder_;
    LruCache<SurfacePtr> masters_;
    LruCache<Drawn> drawn_;
    // The colour emoji font, this catalogue's own: a font kept past the last TTF_Quit would point
    // into freed memory when the next window opens.
    FontPtr emoji_;
    bool emojiTried_ = false;
};

// Writes one PNG showing every picture of the catalogue with its name under it.
void WriteContactSheet(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace wr
