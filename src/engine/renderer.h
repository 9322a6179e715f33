#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/lru_cache.h"
#include "engine/math.h"
#include "engine/renderer_resources.h"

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
    // Characters Andika lacks (emoji in a player's name) come from this colour bitmap font.
    static constexpr const char* kFontEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int kEmojiSize = 109;  // its only bitmap size; drawn scaled to the text

    Renderer(SDL_Renderer* renderer, Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Also tells the camera and the input the size of the window in pixels.
    void Draw(Engine& engine);
    // Whether the frame would look different from the last one this said so of (or after
    // Invalidate); the caller then draws it. An unchanged screen needs no drawing.
    bool NeedsDrawing(Engine& engine);
    // The window lost its picture (uncovered, resized): the next frame is drawn, all of it.
    void Invalidate() {
        shown_.clear();
        wholeNext_ = true;
    }
    // Keeps a picture of the screen as it is, to fade from it into the next one over
    // kFadeSeconds of game time, and gives back the textures the screen's drawing made. The
    // engine calls it as a screen ends (Engine::onScreenEnding).
    void KeepLastFrame(Engine& engine);
    static constexpr double kFadeSeconds = 0.3;
    // Where the software renderer draws into the window's own picture, which keeps what is not
    // drawn again, a frame in which little changed redraws and presents only the areas that did.
    // With WORDREEF_FRAME_TIMES set in the environment, the log has a line every two seconds: the
    // frames presented, a second's worth, and the longest between two of them.
    void Present();
    // Those areas of the last frame drawn (none where nothing changed); nullopt when all was.
    const std::optional<std::vector<SDL_Rect>>& drawnAreas() const { return areas_; }
    // A PNG of what was drawn last; false (and a log line) when it could not be written.
    bool SavePng(const std::string& path);
    SDL_Renderer* sdl() const { return renderer_; }
    // Label textures held now: one a run of a line that was on screen lately.
    size_t textTextures() const;

  private:
    struct TextKey {
        std::string text;
        int pixelSize;
        bool bold;
        int wrapWidth;
        int align;
        Uint32 rgb;  // the letters' colour: drawn in it, not tinted as they are copied
        bool operator<(const TextKey& o) const {
            return std::tie(text, pixelSize, bold, wrapWidth, align, rgb) <
                   std::tie(o.text, o.pixelSize, o.bold, o.wrapWidth, o.align, o.rgb);
        }
    };
    // A stretch of one line in one font, placed in pixels from the line's top left.
    struct Run {
        std::string text;
        bool emoji = false;
        int x = 0, y = 0, w = 0, h = 0;
        TexturePtr texture;  // made when its line is first on screen
    };
    struct Line {
        std::vector<Run> runs;
        int x = 0, y = 0, w = 0;  // within the text's block, aligned
        int64_t lastDrawn = 0;
    };
    // A label laid out in lines. Each line has textures of its own, made and kept only while it
    // is seen: a long listing as one texture would pass the texture height phones allow.
    struct CachedText {
        std::vector<Line> lines;
        int w = 0, h = 0, lineSkip = 0;
        int64_t lastUsed = 0;
    };
    // What one object drew in a frame: where, and everything of it the drawing read.
    struct Drawn {
        SDL_Rect bounds;
        std::string state;
    };
    // The screen's drawing, all of it or, where `partly` and the window keeps its last frame,
    // only where it differs from that frame.
    void DrawScene(Engine& engine, bool partly);
    // The areas where this frame's drawing (drawing_) differs from the last one's (drawn_), on
    // an output w x h, none overlapping another; nullopt when they are so large that drawing all
    // is as quick.
    std::optional<std::vector<SDL_Rect>> ChangedAreas(int w, int h) const;
    // Notes what an object drew (bounds) for the frame being surveyed.
    void Record(const Object& object, float alpha, const SDL_Rect& bounds);
    // The opacity of the last screen's picture over this one: 1 as the screen changes, 0 once the
    // fade is over.
    float FadeAlpha(const Engine& engine) const;
    // Whether the object's picture, untinted and not see-through anywhere, covers the output.
    bool CoversOutput(Engine& engine, const Object& object);
    // The letterbox bars and the canvas's own colour, over the whole output, h pixels high.
    void DrawBackdrop(Engine& engine, int h);
    void DrawTree(Engine& engine, Object& object, float alpha);
    // An object (active) and its subtree.
    void DrawLayer(Engine& engine, Object& object, float alpha);
    // A StillLayer from its picture, made again when what it draws has changed. The picture covers
    // the whole output, the letterbox bars included.
    void DrawStill(Engine& engine, Object& layer, float alpha);
    // Returns the pixels it draws on; while surveying_ it draws nothing, only says where it would.
    SDL_Rect DrawObject(Engine& engine, Object& object, float alpha);
    // Its Image, in dest (pixels); m is its world matrix.
    void DrawImage(Engine& engine, Object& object, const Affine& m, const SDL_FRect& dest,
                   float alpha);
    // The object's rectangle, its corners rounded by `radius` (design units), moved by `offset`
    // and made `grow` larger on each side.
    void DrawRect(Engine& engine, Object& object, SDL_Color color, float radius = 0,
                  Vec2 offset = {}, float grow = 0);
    void DrawShadow(Engine& engine, Object& object, float radius, float alpha);
    // The same for a rectangle that is not turned, covering dest (pixels), `k` pixels a design
    // unit: from textures made once in their colour, copied one to one; only a fade (`fade`, 0 to
    // 255) is applied as they are drawn.
    void DrawUprightRect(const SDL_FRect& dest, Vec2 k, float radius, SDL_Color color, Uint8 fade);
    void DrawUprightShadow(const SDL_FRect& dest, Vec2 k, float radius, Uint8 alpha, Uint8 fade);
    // A rounded rectangle of w x h pixels in `color`, or the shadow below one (the shadow's own
    // reach around it included) as dark as color.a says, see-through outside.
    SDL_Texture* Shape(int w, int h, Vec2 k, float radius, bool shadow, SDL_Color color);
    // Whether anything of dest, turned by angle and grown by margin, lies in the view.
    bool InView(const SDL_FRect& dest, double angle, float margin) const;
    SDL_Rect ScreenRect(Engine& engine, Object& object);
    CachedText* LayOut(const TextKey& key);
    std::vector<std::string> Wrap(const std::string& paragraph, const TextKey& key);
    // The line's runs, and in `width` where it ends (a tab at its end counts).
    std::vector<Run> Runs(const std::string& line, const TextKey& key, int& width);
    int Width(const std::string& line, const TextKey& key);
    bool FromEmojiFont(TTF_Font* font, char32_t codePoint);
    TTF_Font* Font(bool bold) const { return bold && bold_ ? bold_.get() : regular_.get(); }
    void MakeTextures(Line& line, const TextKey& key);
    static void FreeTextures(Line& line);
    void SweepTexts();

    SDL_Renderer* renderer_;
    Log& log_;
    TtfSession ttf_;  // before the fonts and the catalogue, which close theirs first
    std::unique_ptr<PictureCatalogue> pictures_;
    FontPtr regular_;
    FontPtr bold_;   // null where only the regular one opened
    FontPtr emoji_;  // opened when a text first needs it
    bool emojiTried_ = false;
    std::map<TextKey, CachedText> texts_;
    std::set<std::string> missingPictures_;
    LruCache<TexturePtr> shapes_;
    int64_t frame_ = 0;
    TexturePtr lastScreen_;  // fading out over the new screen
    TexturePtr still_;       // the still layer's picture, over the whole output
    std::string stillKey_;   // what it shows, as bytes
    // The objects this frame's still layer drew into its picture: not drawn again in the tree.
    std::unordered_set<const Object*> gathered_;
    std::vector<Object*> joined_;  // those it draws after its own subtree
    std::string stillNext_;        // what it shows this frame
    // Each frame goes through the screen twice: once to note what each object draws and where
    // (surveying_), then to draw.
    bool surveying_ = false;
    std::vector<Drawn> drawn_, drawing_;  // the last frame's, in drawing order, and this one's
    bool keepsFrame_ = false;             // what the window shows stays in its picture
    bool wholeNext_ = true;               // the next frame is drawn whole
    std::optional<std::vector<SDL_Rect>> areas_;  // drawn this frame; nullopt when all was
    const SDL_Rect* drawingIn_ = nullptr;         // the one being drawn
    double fadeStart_ = 0;
    std::string shown_, next_;  // what the frame shown and the next one draw, as bytes
    const bool logFrameTimes_ = SDL_getenv("WORDREEF_FRAME_TIMES") != nullptr;
    Uint64 periodStart_ = 0, lastPresent_ = 0, longest_ = 0;
    int periodFrames_ = 0;
};

}  // namespace wr
