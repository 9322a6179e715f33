#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/math.h"

namespace wr {

class Engine;
class Log;
class Object;
class PictureCatalogue;

// Draws the current screen, then the objects that outlive screens, in tree order: parents
// first, later siblings above earlier ones. The design canvas is letterboxed into the window.
class Renderer {
  public:
    static constexpr const char* kFontRegular =
        "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    static constexpr const char* kFontBold = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

    Renderer(SDL_Renderer* renderer, Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Also tells the camera and the input the size of the window in pixels.
    void Draw(Engine& engine);
    void Present() { SDL_RenderPresent(renderer_); }
    // A PNG of what was drawn last; false (and a log line) when it could not be written.
    bool SavePng(const std::string& path);
    SDL_Renderer* sdl() const { return renderer_; }
    size_t cachedTexts() const { return texts_.size(); }

  private:
    struct TextKey {
        std::string text;
        int pixelSize;
        bool bold;
        int wrapWidth;
        int align;
        bool operator<(const TextKey& o) const {
            return std::tie(text, pixelSize, bold, wrapWidth, align) <
                   std::tie(o.text, o.pixelSize, o.bold, o.wrapWidth, o.align);
        }
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int64_t lastUsed = 0;
    };
    void DrawTree(Engine& engine, Object& object, float alpha);
    void DrawObject(Engine& engine, Object& object, float alpha);
    void DrawRect(Engine& engine, Object& object, SDL_Color color);
    CachedText* RenderText(const TextKey& key);
    void SweepTexts();

    SDL_Renderer* renderer_;
    Log& log_;
    std::unique_ptr<PictureCatalogue> pictures_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    std::map<TextKey, CachedText> texts_;
    std::set<std::string> missingPictures_;
    int64_t frame_ = 0;
};

}  // namespace wr
