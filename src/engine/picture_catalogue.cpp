#include "engine/picture_catalogue.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

#include "engine/asset_dir.h"

namespace wr {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
// The emoji font is a bitmap font: 109 is its one native size (136 x 128 pixel glyphs).
constexpr int kEmojiPointSize = 109;
constexpr int kSide = 256;  // emoji pictures are painted on a square of this many pixels
// Hue turns that make the blue emoji fish green and the purple jellyfish orange or blue.
constexpr float kGreenHue = -95, kOrangeHue = 8, kBlueHue = -130, kPinkHue = -45;

// One glyph of the emoji font, painted on the picture's square of kSide pixels.
struct Glyph {
    char32_t codepoint = 0;
    float hue = 0;        // degrees round the colour wheel, for species that differ only in colour
    bool mirror = false;  // mirrored left-right
    float cx = kSide / 2.0f, cy = kSide / 2.0f;  // its centre on the square, in pixels
    float size = kSide - 8.0f;                   // the side of the square it is fitted into
};

// A picture of emoji glyphs, laid in order over the SVG picture `under` when one is named.
struct EmojiPicture {
    std::string_view name{};
    std::vector<Glyph> glyphs{};
    std::string_view under{};
};

const std::vector<EmojiPicture>& EmojiPictures() {
    static const std::vector<EmojiPicture> pictures = [] {
        auto badge = [](std::string_view name, std::string_view medal, char32_t creature) {
            return EmojiPicture{.name = name,
                                .glyphs = {{.codepoint = creature, .cy = 162, .size = 110}},
                                .under = medal};
        };
        return std::vector<EmojiPicture>{
            // Fish, grown, and the pick-a-fish buttons.
            {.name = "GreenFish",
             .glyphs = {{.codepoint = 0x1F41F, .hue = kGreenHue, .mirror = true}}},
            {.name = "OrangeJellyfish",
             .glyphs = {{.codepoint = 0x1FABC, .hue = kOrangeHue, .size = 236}}},
            {.name = "Jellyfish", .glyphs = {{.codepoint = 0x1FABC, .hue = kPinkHue, .size = 236}}},
            {.name = "JellyfishBlue",
             .glyphs = {{.codepoint = 0x1FABC, .hue = kBlueHue, .size = 236}}},
            {.name = "YellowTealTang", .glyphs = {{.codepoint = 0x1F420, .mirror = true}}},
            {.name = "Crab", .glyphs = {{.codepoint = 0x1F980}}},
            {.name = "Turtle", .glyphs = {{.codepoint = 0x1F422, .mirror = true}}},
            {.name = "Octopus", .glyphs = {{.codepoint = 0x1F419}}},
            {.name = "Dolphin", .glyphs = {{.codepoint = 0x1F42C, .mirror = true}}},
            // Decorations and their build site.
            {.name = "Present1", .glyphs = {{.codepoint = 0x1F381}}},
            // A build site whose time is up, waiting for a tap.
            {.name = "Present1Done",
             .glyphs = {{.codepoint = 0x1F381, .cy = 140, .size = 220},
                        {.codepoint = 0x2728, .cx = 204, .cy = 48, .size = 96},
                        {.codepoint = 0x2728, .cx = 44, .cy = 70, .size = 64}}},
            {.name = "TapGlass",
             .glyphs = {{.codepoint = 0x1FAA7}, {.codepoint = 0x1F446, .cy = 92, .size = 80}}},
            {.name = "ChristmasTree", .glyphs = {{.codepoint = 0x1F384}}},
            {.name = "ValentineBear",
             .glyphs = {{.codepoint = 0x1F9F8, .cy = 136, .size = 230},
                        {.codepoint = 0x2764, .cy = 170, .size = 70}}},
            {.name = "DecorPlant", .glyphs = {{.codepoint = 0x1F33F}}},
            {.name = "DecorSkull", .glyphs = {{.codepoint = 0x1F480}}},
            {.name = "MagnifyingGlass", .glyphs = {{.codepoint = 0x1F50D}}},
            {.name = "DecorCoral", .glyphs = {{.codepoint = 0x1FAB8}}},
            {.name = "DecorGem1", .glyphs = {{.codepoint = 0x1F48E}}},
            {.name = "DecorGem2", .glyphs = {{.codepoint = 0x1F48E, .hue = 150}}},
            {.name = "DecorGem3", .glyphs = {{.codepoint = 0x1F48E, .hue = -100}}},
            // Word-list status pictures.
            {.name = "Locked", .glyphs = {{.codepoint = 0x1F512}}},
            {.name = "Unlocked", .glyphs = {{.codepoint = 0x1F513}}},
            {.name = "PassedList", .glyphs = {{.codepoint = 0x2B50}}},
            {.name = "ReviewList", .glyphs = {{.codepoint = 0x1F504}}},
            // The learning activities.
            {.name = "Shark", .glyphs = {{.codepoint = 0x1F988, .mirror = true}}},
            {.name = "Mermaid", .glyphs = {{.codepoint = 0x1F9DC}}},
            {.name = "Fireworks", .glyphs = {{.codepoint = 0x1F386}}},
            // Play-time badges, from thirty minutes to seven and a half hours.
            badge("Badge1", "MedalPeach", 0x1F41F),
            badge("Badge2", "MedalLemon", 0x1F420),
            badge("Badge3", "MedalLime", 0x1F421),
            badge("Badge4", "MedalMint", 0x1F980),
            badge("Badge5", "MedalSky", 0x1F422),
            badge("Badge6", "MedalLilac", 0x1F419),
            badge("Badge7", "MedalRose", 0x1F990),
            badge("Badge8", "MedalPeach", 0x1F99E),
            badge("Badge9", "MedalLemon", 0x1F42C),
            badge("Badge10", "MedalLime", 0x1F988),
            badge("Badge11", "MedalMint", 0x1FABC),
            badge("Badge12", "MedalSky", 0x1F433),
            badge("Badge13", "MedalLilac", 0x1F9DC),
            badge("Badge14", "MedalRose", 0x1F451),
            badge("Badge15", "MedalGold", 0x1F3C6),
            // Screen furniture.
            {.name = "IconHome", .glyphs = {{.codepoint = 0x1F3E0}}},
            {.name = "IconSpeaker", .glyphs = {{.codepoint = 0x1F50A}}},
            // Hear the word again: an ear, unlike the speaker that repeats the directions.
            {.name = "IconListen", .glyphs = {{.codepoint = 0x1F442}}},
            {.name = "IconSpell", .glyphs = {{.codepoint = 0x1F524}}},
            {.name = "IconNext", .glyphs = {{.codepoint = 0x27A1}}},
            {.name = "IconBack", .glyphs = {{.codepoint = 0x2B05}}},
            {.name = "IconClose", .glyphs = {{.codepoint = 0x274C}}},
            {.name = "IconInfo", .glyphs = {{.codepoint = 0x2139}}},
            {.name = "IconCheck", .glyphs = {{.codepoint = 0x2705}}},
            {.name = "IconTrophy", .glyphs = {{.codepoint = 0x1F3C6}}},
            {.name = "IconParent", .glyphs = {{.codepoint = 0x1F46A}}},
            {.name = "IconQuit", .glyphs = {{.codepoint = 0x1F6AA}}},
        };
    }();
    return pictures;
}

const EmojiPicture* FindEmoji(std::string_view name) {
    static const std::unordered_map<std::string_view, const EmojiPicture*> byName = [] {
        std::unordered_map<std::string_view, const EmojiPicture*> m;
        for (const EmojiPicture& p : EmojiPictures()) m.emplace(p.name, &p);
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Names under which the screens show the same picture as another name: the aquarium's, the fish
// behaviour's and the activities' names for one creature or one chest.
const std::unordered_map<std::string_view, std::string_view> kSameAs{
    {"GreenFishLevel1", "GreenFish"},
    {"GreenFishI", "GreenFish"},
    {"FlashCardFish", "GreenFish"},
    {"OrangeJellyFishLevel1", "OrangeJellyfish"},
    {"JellyfishOrange", "OrangeJellyfish"},
    {"YellowTealTangLevel1", "YellowTealTang"},
    {"StarFishLevel1", "Starfish"},
    {"CrabLevel1", "Crab"},
    {"TurtleLevel1", "Turtle"},
    {"SeahorseLevel1", "Seahorse"},
    {"OctopusLevel1", "Octopus"},
    {"DophinLevel1", "Dolphin"},
    {"StingrayLevel1", "Stingray"},
    {"TreasureChestClosed", "TreasureChest"},
    {"TreasureChestEmpty", "TreasureChestOpen"},
    {"DecorGems1", "DecorGem1"},
    {"CupcakeHouse", "DecorCupcakeHouse"},
};

constexpr char kPlaceholderSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">)"
    R"(<rect width="256" height="256" rx="24" fill="#FF00FF"/>)"
    R"(<path d="M40 40 L216 216 M216 40 L40 216" stroke="#FFFFFF" stroke-width="24"/></svg>)";

// The smallest power of two, from 16 to kLargestSide, that covers the larger side drawn: a
// picture is rasterised at most at twice the pixels it covers, and a tween that scales it a few
// times at most; each size drawn is scaled from that.
constexpr int kLargestSide = 1024;
int SideFor(int w, int h) {
    const int want = std::max(w, h);
    int side = 16;
    while (side < want && side < kLargestSide) side *= 2;
    return side;
}

// An SVG file (or, with no file, the placeholder) rasterised to fit w x h pixels, keeping its
// proportions.
SDL_Surface* LoadSvg(const std::string& file, int w, int h) {
    SDL_RWops* rw = file.empty() ? SDL_RWFromConstMem(kPlaceholderSvg, sizeof kPlaceholderSvg - 1)
                                 : SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) return nullptr;
// SDL_image before 2.6 draws an SVG at its own size only.
#if SDL_IMAGE_MAJOR_VERSION > 2 || (SDL_IMAGE_MAJOR_VERSION == 2 && SDL_IMAGE_MINOR_VERSION >= 6)
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
#else
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    (void)w, (void)h;
#endif
    SDL_RWclose(rw);
    return surface;
}

// The square of an emoji picture, in premultiplied colour, onto which pictures are laid one over
// the other with bilinear scaling.
class Layers {
  public:
    // Lays a surface over the layers, fitted into the square of g (g.codepoint is not used).
    void Lay(SDL_Surface* picture, const Glyph& g) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        if (s == nullptr) return;
        const auto hue = HueMatrix(g.hue);
        const float scale = g.size / std::max(s->w, s->h);
        const float left = g.cx - s->w * scale / 2, top = g.cy - s->h * scale / 2;
        for (int y = std::max(0, int(top)); y < std::min(kSide, int(top + s->h * scale) + 1); ++y) {
            for (int x = std::max(0, int(left)); x < std::min(kSide, int(left + s->w * scale) + 1);
                 ++x) {
                float u = (x + 0.5f - left) / scale - 0.5f;
                if (g.mirror) u = s->w - 1 - u;
                Colour c = Sample(s, u, (y + 0.5f - top) / scale - 0.5f);
                if (c.a <= 0) continue;
                c = {std::clamp(hue[0] * c.r + hue[1] * c.g + hue[2] * c.b, 0.0f, c.a),
                     std::clamp(hue[3] * c.r + hue[4] * c.g + hue[5] * c.b, 0.0f, c.a),
                     std::clamp(hue[6] * c.r + hue[7] * c.g + hue[8] * c.b, 0.0f, c.a), c.a};
                Colour& d = px_[y * kSide + x];
                const float k = 1 - c.a;
                d = {c.r + d.r * k, c.g + d.g * k, c.b + d.b * k, c.a + d.a * k};
            }
        }
        SDL_FreeSurface(s);
    }

    SDL_Surface* ToSurface() const {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        if (s == nullptr) return nullptr;
        for (int y = 0; y < kSide; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < kSide; ++x) {
                const Colour c = px_[y * kSide + x];
                const float straight = c.a > 0 ? 255 / c.a : 0;
                row[x * 4 + 0] = Uint8(std::clamp(c.r * straight, 0.0f, 255.0f));
                row[x * 4 + 1] = Uint8(std::clamp(c.g * straight, 0.0f, 255.0f));
                row[x * 4 + 2] = Uint8(std::clamp(c.b * straight, 0.0f, 255.0f));
                row[x * 4 + 3] = Uint8(std::clamp(c.a * 255, 0.0f, 255.0f));
            }
        }
        return s;
    }

  private:
    struct Colour {
        float r, g, b, a;  // premultiplied, 0 to 1
    };

    static Colour Mix(Colour x, Colour y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

    // Bilinear sample of a straight-alpha RGBA32 surface, returned premultiplied.
    static Colour Sample(const SDL_Surface* s, float u, float v) {
        auto at = [s](int x, int y) -> Colour {
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const float a = p[3] / 255.0f;
            return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
        };
        const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
        const float fx = u - x0, fy = v - y0;
        return Mix(Mix(at(x0, y0), at(x0 + 1, y0), fx), Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx),
                   fy);
    }

    // The usual luminance-preserving hue rotation.
    static std::array<float, 9> HueMatrix(float degrees) {
        const float c = std::cos(degrees * std::numbers::pi_v<float> / 180);
        const float s = std::sin(degrees * std::numbers::pi_v<float> / 180);
        return {0.213f + c * 0.787f - s * 0.213f, 0.715f - c * 0.715f - s * 0.715f,
                0.072f - c * 0.072f + s * 0.928f, 0.213f - c * 0.213f + s * 0.143f,
                0.715f + c * 0.285f + s * 0.140f, 0.072f - c * 0.072f - s * 0.283f,
                0.213f - c * 0.213f - s * 0.787f, 0.715f - c * 0.715f + s * 0.715f,
                0.072f + c * 0.928f + s * 0.072f};
    }

    std::vector<Colour> px_ = std::vector<Colour>(kSide * kSide, Colour{0, 0, 0, 0});
};

// Paints the glyphs of an emoji picture over its SVG file underFile, when one is given.
SDL_Surface* PaintEmoji(const EmojiPicture& picture, TTF_Font* font, const std::string& underFile) {
    Layers layers;
    if (!underFile.empty()) {
        SDL_Surface* s = LoadSvg(underFile, kSide, kSide);
        if (s != nullptr) layers.Lay(s, {0, 0, false, kSide / 2.0f, kSide / 2.0f, kSide});
        SDL_FreeSurface(s);
    }
    for (const Glyph& g : picture.glyphs) {
        SDL_Surface* s =
            font ? TTF_RenderGlyph32_Blended(font, g.codepoint, {255, 255, 255, 255}) : nullptr;
        if (s != nullptr) layers.Lay(s, g);
        SDL_FreeSurface(s);
    }
    return layers.ToSurface();
}

}  // namespace

// A picture: drawn from its SVG file or from emoji glyphs. Names that show the same picture
// share one.
struct PictureCatalogue::Picture {
    std::string svgFile;     // "" with no emoji: the placeholder
    std::string_view emoji;  // the emoji picture's name, when there is no SVG file
};

PictureCatalogue::PictureCatalogue(SDL_Renderer* renderer, const std::string& pictureFolder)
    : renderer_(renderer),
      format_(NativeFormat(renderer)),
      placeholder_(std::make_shared<Picture>()),
      masters_(kMasterBytes, [](SurfacePtr& s) { s.reset(); }),
      drawn_(kDrawnBytes, [](Drawn& d) { d.texture.reset(); }) {
    if (!ttf_.started()) throw std::runtime_error(TTF_GetError());
    for (const EmojiPicture& p : EmojiPictures())
        (pictures_[std::string(p.name)] = std::make_shared<Picture>())->emoji = p.name;
    const std::filesystem::path folder = pictureFolder.empty()
                                             ? std::filesystem::path(AssetDir()) / "pictures"
                                             : std::filesystem::path(pictureFolder);
    std::error_code error;  // no folder: no SVG pictures
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".svg")
            (pictures_[entry.path().stem().string()] = std::make_shared<Picture>())->svgFile =
                entry.path().string();
    for (const auto& [name, same] : kSameAs)
        if (auto it = pictures_.find(same); it != pictures_.end() && !pictures_.count(name))
            pictures_[std::string(name)] = it->second;
}

PictureCatalogue::~PictureCatalogue() = default;

Uint32 PictureCatalogue::NativeFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) &&
                SDL_BYTESPERPIXEL(info.texture_formats[i]) == 4)
                return info.texture_formats[i];
    return SDL_PIXELFORMAT_ARGB8888;
}

bool PictureCatalogue::Has(std::string_view name) const {
    return pictures_.find(name) != pictures_.end();
}

std::vector<std::string> PictureCatalogue::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : pictures_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

TTF_Font* PictureCatalogue::EmojiFont() {
    if (!emojiTried_) {
        emojiTried_ = true;  // opened on the first emoji picture: the font is large
        emoji_.reset(TTF_OpenFont(kEmojiFont, kEmojiPointSize));
    }
    return emoji_.get();
}

PictureCatalogue::Picture& PictureCatalogue::Find(std::string_view name) {
    auto it = pictures_.find(name);
    return it != pictures_.end() ? *it->second : *placeholder_;
}

std::string PictureCatalogue::Key(const Picture& picture, int w, int h, bool flipX) {
    // A picture is told by its address: each has one entry for its whole life.
    const auto address = reinterpret_cast<std::uintptr_t>(&picture);
    std::string key(reinterpret_cast<const char*>(&address), sizeof address);
    for (const int n : {w, h, int(flipX)}) key.append(reinterpret_cast<const char*>(&n), sizeof n);
    return key;
}

SDL_Surface* PictureCatalogue::Master(Picture& picture, int side) {
    if (!picture.emoji.empty()) side = kSide;
    const std::string key = Key(picture, side, side, false);
    if (SurfacePtr* kept = masters_.Find(key)) return kept->get();
    SDL_Surface* painted = nullptr;
    if (picture.emoji.empty()) {
        painted = LoadSvg(picture.svgFile, side, side);
    } else {
        const EmojiPicture& emoji = *FindEmoji(picture.emoji);
        auto under = pictures_.find(emoji.under);
        painted = PaintEmoji(emoji, EmojiFont(),
                             under != pictures_.end() ? under->second->svgFile : std::string());
    }
    if (painted == nullptr) return nullptr;
    SurfacePtr master(InNativeFormat(painted));
    if (master == nullptr) return nullptr;
    const size_t bytes = size_t(master->pitch) * master->h;
    return masters_.Put(key, std::move(master), bytes).get();
}

SDL_Surface* PictureCatalogue::InNativeFormat(SDL_Surface* painted) const {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(painted, format_, 0);
    SDL_FreeSurface(painted);
    return converted;
}

PictureCatalogue::Drawn* PictureCatalogue::DrawnAt(Picture& picture, int w, int h, bool flipX) {
    const std::string key = Key(picture, w, h, flipX);
    if (Drawn* kept = drawn_.Find(key)) return kept;
    // A backdrop, wider or taller than the largest master, is painted at the size it is drawn
    // and kept at that size only: its master would take megabytes, the tank's be smaller than
    // drawn, and backdrops are not tweened.
    const bool backdrop = picture.emoji.empty() && std::max(w, h) > kLargestSide;
    SDL_Surface* source =
        backdrop ? InNativeFormat(LoadSvg(picture.svgFile, w, h)) : Master(picture, SideFor(w, h));
    if (source == nullptr) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format_);
    if (out != nullptr)
        SDL_SoftStretchLinear(source, nullptr, out, nullptr);  // as the renderer would
    if (backdrop) SDL_FreeSurface(source);
    if (out == nullptr) return nullptr;
    bool opaque = true;
    const SDL_PixelFormat* f = out->format;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        if (flipX) std::reverse(row, row + w);
        for (int x = 0; x < w && opaque; ++x) opaque = (row[x] & f->Amask) == f->Amask;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, out));
    SDL_FreeSurface(out);
    if (texture == nullptr) return nullptr;
    return &drawn_.Put(key, {std::move(texture), opaque}, size_t(w) * h * 4);
}

SDL_FPoint PictureCatalogue::Proportions(std::string_view name) {
    const SDL_Surface* master = Master(Find(name), kSide);
    const float w = master ? float(master->w) : 1, h = master ? float(master->h) : 1;
    const float larger = std::max(w, h);
    return {w / larger, h / larger};
}

void PictureCatalogue::Draw(std::string_view name, const SDL_FRect& dest, double angleDegrees,
                            bool flipX, SDL_Color tint) {
    const int w = std::max(1, int(std::lround(dest.w))), h = std::max(1, int(std::lround(dest.h)));
    const Drawn* drawn = DrawnAt(Find(name), w, h, flipX);
    if (drawn == nullptr) return;
    SDL_Texture* texture = drawn->texture.get();
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // A picture without a see-through pixel, drawn whole, is copied without blending.
    SDL_SetTextureBlendMode(texture, drawn->opaque && tint.a == 255 && angleDegrees == 0
                                         ? SDL_BLENDMODE_NONE
                                         : SDL_BLENDMODE_BLEND);
    const SDL_FRect at{dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, float(w), float(h)};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &at, angleDegrees, nullptr, SDL_FLIP_NONE);
}

bool PictureCatalogue::CoversOpaquely(std::string_view name, const SDL_FRect& dest, bool flipX,
                                      int w, int h) {
    // The rectangle Draw copies the picture to.
    const int pw = std::max(1, int(std::lround(dest.w))),
              ph = std::max(1, int(std::lround(dest.h)));
    const float x = dest.x + (dest.w - pw) / 2, y = dest.y + (dest.h - ph) / 2;
    if (x > 0 || y > 0 || x + pw < w || y + ph < h) return false;
    const Drawn* drawn = DrawnAt(Find(name), pw, ph, flipX);
    return drawn != nullptr && drawn->opaque;
}

void WriteContactSheet(SDL_Renderer* renderer, const std::string& pngPath) {
    constexpr int kColumns = 10, kCell = 180, kPicture = 140, kLabel = 34;
    PictureCatalogue catalogue(renderer);
    const std::vector<std::string> names = catalogue.Names();
    const int rows = int(names.size() + kColumns - 1) / kColumns;
    const int width = kColumns * kCell, height = rows * (kCell + kLabel);

    SDL_Texture* sheet = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
    if (sheet == nullptr) throw std::runtime_error(SDL_GetError());
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, sheet);
    SDL_SetRenderDrawColor(renderer, 0xF1, 0xF3, 0xF5, 0xFF);
    SDL_RenderClear(renderer);

    TTF_Font* font = TTF_OpenFont(kLabelFont, 15);  // TTF is open while the catalogue is
    for (size_t i = 0; i < names.size(); ++i) {
        const size_t row = i / kColumns, column = i % kColumns;
        const float x = float(column * kCell), y = float(row * (kCell + kLabel));
        SDL_SetRenderDrawColor(renderer, 0xDE, 0xE2, 0xE6, 0xFF);
        SDL_FRect frame{x + 4, y + 4, kCell - 8.0f, kCell + kLabel - 8.0f};
        SDL_RenderDrawRectF(renderer, &frame);
        const SDL_FPoint shape = catalogue.Proportions(names[i]);
        const float w = kPicture * shape.x, h = kPicture * shape.y;
        catalogue.Draw(names[i], {x + (kCell - w) / 2, y + 14 + (kPicture - h) / 2, w, h}, 0, false,
                       {255, 255, 255, 255});
        if (font == nullptr) continue;
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, names[i].c_str(), {33, 37, 41, 255});
        if (text == nullptr) continue;
        SDL_Texture* label = SDL_CreateTextureFromSurface(renderer, text);
        SDL_FRect at{x + (kCell - text->w) / 2.0f, y + kCell - 4.0f, float(text->w),
                     float(text->h)};
        SDL_RenderCopyF(renderer, label, nullptr, &at);
        SDL_DestroyTexture(label);
        SDL_FreeSurface(text);
    }
    if (font != nullptr) TTF_CloseFont(font);

    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(sheet);
    const int saved = IMG_SavePNG(shot, pngPath.c_str());
    SDL_FreeSurface(shot);
    if (saved != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace wr
