#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace wr {

// Every picture name of the game and how it is drawn. A first stand-in that knows no names;
// the full catalogue replaces it.
class PictureCatalogue {
  public:
    explicit PictureCatalogue(SDL_Renderer* renderer);
    ~PictureCatalogue();
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // dest in renderer pixels; turned clockwise about its centre; tint multiplies, tint.a is
    // opacity.
    void Draw(std::string_view name, const SDL_FRect& dest, double angleDegrees, bool flipX,
              SDL_Color tint);

  private:
    SDL_Renderer* renderer_;
};

void WriteContactSheet(SDL_Renderer* renderer, const std::string& pngPath);

}  // namespace wr
