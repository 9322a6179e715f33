#include "engine/picture_catalogue.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "engine/asset_dir.h"

namespace wr {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
// The emoji font is a bitmap font: 109 is its one native size (136 x 128 pixel glyphs).
constexpr int kEmojiPointSize = 109;
constexpr int kSide = 256;  // pictures are painted on a square of this many pixels
// Hue turns that make the blue emoji fish green and the purple jellyfish orange or blue.
constexpr float kGreenHue = -95, kOrangeHue = 8, kBlueHue = -130, kPinkHue = -45;

struct Rgba {
    float r, g, b, a;  // premultiplied, 0 to 1
};

Rgba Colour(Uint32 rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f * alpha, ((rgb >> 8) & 0xFF) / 255.0f * alpha,
            (rgb & 0xFF) / 255.0f * alpha, alpha};
}

Rgba Over(Rgba top, Rgba under) {
    float k = 1 - top.a;
    return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

// A picture being painted: shapes and glyphs composited in order, with 3 x 3 supersampling at
// shape edges so that the drawn pictures are as smooth as the emoji beside them.
class Canvas {
  public:
    // `emoji` is the colour emoji font the glyphs come from (none: glyphs are left out).
    Canvas(int width, int height, TTF_Font* emoji)
        : w(width), h(height), px(width * height, Rgba{0, 0, 0, 0}), emoji_(emoji) {}

    const int w, h;

    // Fills every point of the box (x0, y0)-(x1, y1) for which inside(x, y) holds, in one colour
    // or in a colour per point.
    template <class Inside>
    void Fill(Inside inside, Rgba colour, SDL_FRect box = {-1, -1, 1e6, 1e6}) {
        FillWith(
            inside, [colour](float, float) { return colour; }, box);
    }
    template <class Inside, class ColourAt>
    void FillWith(Inside inside, ColourAt colourAt, SDL_FRect box = {-1, -1, 1e6, 1e6}) {
        const int x0 = std::max(0, int(box.x) - 1), y0 = std::max(0, int(box.y) - 1);
        const int x1 = std::min(w, int(box.x + box.w) + 2),
                  y1 = std::min(h, int(box.y + box.h) + 2);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 3; ++sy)
                    for (int sx = 0; sx < 3; ++sx)
                        hits += inside(x + (sx + 0.5f) / 3, y + (sy + 0.5f) / 3) ? 1 : 0;
                if (hits == 0) continue;
                Rgba c = colourAt(x + 0.5f, y + 0.5f);
                float k = hits / 9.0f;
                Put(x, y, {c.r * k, c.g * k, c.b * k, c.a * k});
            }
        }
    }

    void Ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
        Fill([=](float x, float y) { return Sq((x - cx) / rx) + Sq((y - cy) / ry) <= 1; }, colour,
             {cx - rx, cy - ry, 2 * rx, 2 * ry});
    }
    void Circle(float cx, float cy, float r, Rgba colour) { Ellipse(cx, cy, r, r, colour); }

    void Polygon(std::vector<SDL_FPoint> points, Rgba colour) {
        SDL_FRect box;
        SDL_EncloseFPoints(points.data(), int(points.size()), nullptr, &box);
        Fill([&points](float x, float y) { return InsidePolygon(points, x, y); }, colour, box);
    }

    void RoundRect(float x0, float y0, float width, float height, float radius, Rgba colour) {
        Fill(
            [=](float x, float y) {
                float dx = std::max({x0 + radius - x, 0.0f, x - (x0 + width - radius)});
                float dy = std::max({y0 + radius - y, 0.0f, y - (y0 + height - radius)});
                return Sq(dx) + Sq(dy) <= Sq(radius);
            },
            colour, {x0, y0, width, height});
    }

    // A thick straight stroke with round ends.
    void Line(float x1, float y1, float x2, float y2, float width, Rgba colour) {
        Fill(
            [=](float x, float y) {
                float vx = x2 - x1, vy = y2 - y1;
                float t =
                    std::clamp(((x - x1) * vx + (y - y1) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                return Sq(x - x1 - t * vx) + Sq(y - y1 - t * vy) <= Sq(width / 2);
            },
            colour,
            {std::min(x1, x2) - width / 2, std::min(y1, y2) - width / 2, std::abs(x2 - x1) + width,
             std::abs(y2 - y1) + width});
    }

    void Star(float cx, float cy, float outer, float inner, int points, Rgba colour) {
        std::vector<SDL_FPoint> p;
        for (int i = 0; i < points * 2; ++i) {
            float r = i % 2 == 0 ? outer : inner;
            float a = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
            p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        Polygon(p, colour);
    }

    // Vertical gradient over the whole canvas.
    void Gradient(Rgba top, Rgba bottom) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Put(x, y, Mix(top, bottom, y / float(h - 1)));
    }

    // One emoji glyph fitted into a box of side `size` centred on (cx, cy); hueDegrees turns its
    // colours round the colour wheel (for species that differ only in colour).
    void Glyph(Uint32 codepoint, float cx, float cy, float size, float hueDegrees = 0,
               bool mirror = false) {
        if (emoji_ == nullptr) return;
        SDL_Surface* raw = TTF_RenderGlyph32_Blended(emoji_, codepoint, {255, 255, 255, 255});
        if (raw == nullptr) return;
        SDL_Surface* glyph = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (glyph == nullptr) return;
        const auto hue = HueMatrix(hueDegrees);
        float scale = size / std::max(glyph->w, glyph->h);
        float left = cx - glyph->w * scale / 2, top = cy - glyph->h * scale / 2;
        for (int y = std::max(0, int(top)); y < std::min(h, int(top + glyph->h * scale) + 1); ++y) {
            for (int x = std::max(0, int(left)); x < std::min(w, int(left + glyph->w * scale) + 1);
                 ++x) {
                float u = (x + 0.5f - left) / scale - 0.5f;
                if (mirror) u = glyph->w - 1 - u;
                Rgba c = Sample(glyph, u, (y + 0.5f - top) / scale - 0.5f);
                if (c.a <= 0) continue;
                Put(x, y,
                    {std::clamp(hue[0] * c.r + hue[1] * c.g + hue[2] * c.b, 0.0f, c.a),
                     std::clamp(hue[3] * c.r + hue[4] * c.g + hue[5] * c.b, 0.0f, c.a),
                     std::clamp(hue[6] * c.r + hue[7] * c.g + hue[8] * c.b, 0.0f, c.a), c.a});
            }
        }
        SDL_FreeSurface(glyph);
    }

    SDL_Surface* ToSurface() const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (s == nullptr) return nullptr;
        for (int y = 0; y < h; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x) {
                Rgba c = px[y * w + x];
                float un = c.a > 0 ? 255 / c.a : 0;  // back to straight alpha
                row[x * 4 + 0] = Uint8(std::clamp(c.r * un, 0.0f, 255.0f));
                row[x * 4 + 1] = Uint8(std::clamp(c.g * un, 0.0f, 255.0f));
                row[x * 4 + 2] = Uint8(std::clamp(c.b * un, 0.0f, 255.0f));
                row[x * 4 + 3] = Uint8(std::clamp(c.a * 255, 0.0f, 255.0f));
            }
        }
        return s;
    }

  private:
    static float Sq(float v) { return v * v; }

    static bool InsidePolygon(const std::vector<SDL_FPoint>& p, float x, float y) {
        bool in = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            if ((p[i].y > y) != (p[j].y > y) &&
                x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                in = !in;
        }
        return in;
    }

    // Bilinear sample of a straight-alpha RGBA32 surface, returned premultiplied.
    static Rgba Sample(const SDL_Surface* s, float u, float v) {
        auto at = [s](int x, int y) -> Rgba {
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            float a = p[3] / 255.0f;
            return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
        };
        int x0 = int(std::floor(u)), y0 = int(std::floor(v));
        float fx = u - x0, fy = v - y0;
        return Mix(Mix(at(x0, y0), at(x0 + 1, y0), fx), Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx),
                   fy);
    }

    // The usual luminance-preserving hue rotation.
    static std::array<float, 9> HueMatrix(float degrees) {
        float c = std::cos(degrees * std::numbers::pi_v<float> / 180);
        float s = std::sin(degrees * std::numbers::pi_v<float> / 180);
        return {0.213f + c * 0.787f - s * 0.213f, 0.715f - c * 0.715f - s * 0.715f,
                0.072f - c * 0.072f + s * 0.928f, 0.213f - c * 0.213f + s * 0.143f,
                0.715f + c * 0.285f + s * 0.140f, 0.072f - c * 0.072f - s * 0.283f,
                0.213f - c * 0.213f - s * 0.787f, 0.715f - c * 0.715f + s * 0.715f,
                0.072f + c * 0.928f + s * 0.072f};
    }

    void Put(int x, int y, Rgba c) {
        Rgba& d = px[y * w + x];
        d = Over(c, d);
    }

    std::vector<Rgba> px;
    TTF_Font* emoji_;
};

// ---- Drawn pictures ---------------------------------------------------------------------------

void Egg(Canvas& c, Uint32 shell, Uint32 spots) {
    // An egg: a circle below, narrowing toward the top.
    c.Fill(
        [](float x, float y) {
            float ny = (y - 140) / 100, nx = (x - 128) / 80;
            float widen = ny < 0 ? 1 + 0.25f * ny : 1;
            return nx * nx / (widen * widen) + ny * ny <= 1;
        },
        Colour(shell));
    c.Ellipse(105, 95, 14, 24, Colour(0xFFFFFF, 0.55f));  // shine
    for (auto [x, y, r] : std::array<std::array<float, 3>, 5>{
             {{150, 110, 12}, {110, 170, 15}, {165, 175, 9}, {135, 205, 8}, {90, 135, 8}}})
        c.Circle(x, y, r, Colour(spots));
}

void Starfish(Canvas& c) {
    c.Star(128, 136, 118, 50, 5, Colour(0xE8590C));
    c.Star(128, 136, 104, 42, 5, Colour(0xFF922B));
    for (int i = 0; i < 5; ++i) {
        float a = -std::numbers::pi_v<float> / 2 + i * 2 * std::numbers::pi_v<float> / 5;
        for (float r : {30.0f, 55.0f, 78.0f})
            c.Circle(128 + r * std::cos(a), 136 + r * std::sin(a), 5, Colour(0xFFE066));
    }
    c.Circle(112, 128, 9, Colour(0x212529));
    c.Circle(144, 128, 9, Colour(0x212529));
    c.Circle(115, 125, 3, Colour(0xFFFFFF));
    c.Circle(147, 125, 3, Colour(0xFFFFFF));
    c.Fill(
        [](float x, float y) {
            float d = std::hypot(x - 128, y - 140);
            return d > 11 && d < 17 && y > 142;
        },
        Colour(0x212529));
}

void Seahorse(Canvas& c) {
    const Rgba body = Colour(0xFFA94D), belly = Colour(0xFFD8A8), dark = Colour(0xE8590C);
    // The tail curls along a spiral of shrinking beads.
    for (int i = 0; i <= 40; ++i) {
        float t = i / 40.0f, a = 3.2f * std::numbers::pi_v<float> * t;
        float r = 38 * (1 - 0.7f * t);
        c.Circle(150 - 10 - r * std::cos(a) + 10, 200 + r * std::sin(a) - 8 * t,
                 22 * (1 - 0.75f * t), body);
    }
    c.Polygon({{150, 60}, {180, 90}, {178, 150}, {160, 205}, {115, 200}, {105, 140}, {120, 90}},
              body);
    c.Ellipse(132, 160, 22, 40, belly);
    c.Polygon({{176, 110}, {214, 120}, {210, 150}, {178, 150}}, dark);         // back fin
    c.Ellipse(138, 70, 38, 30, body);                                          // head
    c.Polygon({{105, 62}, {60, 70}, {58, 88}, {108, 86}}, body);               // snout
    c.Polygon({{140, 36}, {150, 20}, {158, 42}, {166, 26}, {170, 50}}, dark);  // crown
    c.Circle(138, 64, 10, Colour(0xFFFFFF));
    c.Circle(136, 64, 6, Colour(0x212529));
    for (float y : {118.0f, 138.0f, 158.0f, 178.0f}) c.Line(118, y, 140, y + 2, 4, dark);
}

void Stingray(Canvas& c) {
    const Rgba back = Colour(0x5C7CFA), edge = Colour(0x3B5BDB);
    c.Line(128, 170, 128, 250, 8, edge);  // tail
    c.Polygon({{128, 30}, {245, 130}, {200, 160}, {128, 190}, {56, 160}, {11, 130}}, edge);
    c.Polygon({{128, 42}, {228, 128}, {195, 152}, {128, 178}, {61, 152}, {28, 128}}, back);
    c.Ellipse(128, 120, 42, 30, Colour(0x91A7FF));
    for (float x : {106.0f, 150.0f}) {
        c.Circle(x, 92, 11, Colour(0xFFFFFF));
        c.Circle(x + 2, 94, 6, Colour(0x212529));
    }
    c.Fill(
        [](float x, float y) {
            float d = std::hypot(x - 128, y - 118);
            return d > 14 && d < 20 && y > 122;
        },
        Colour(0x212529));
}

void Jellyfish(Canvas& c, float hue) {
    c.Glyph(0x1FABC, 128, 128, 236, hue);
}

void ThoughtBubble(Canvas& c) {
    c.Circle(54, 222, 12, Colour(0xFFFFFF));
    c.Circle(78, 196, 18, Colour(0xFFFFFF));
    for (auto [x, y, r] : std::array<std::array<float, 3>, 6>{{{96, 100, 56},
                                                               {160, 92, 58},
                                                               {200, 130, 44},
                                                               {128, 150, 50},
                                                               {70, 140, 40},
                                                               {130, 62, 44}}})
        c.Circle(x, y, r, Colour(0xDEE2E6));
    for (auto [x, y, r] : std::array<std::array<float, 3>, 6>{{{96, 100, 50},
                                                               {160, 92, 52},
                                                               {198, 130, 38},
                                                               {128, 148, 44},
                                                               {72, 138, 34},
                                                               {130, 64, 38}}})
        c.Circle(x, y, r, Colour(0xFFFFFF));
}

void Chest(Canvas& c, bool open, bool gold) {
    const Rgba wood = Colour(0xA0522D), dark = Colour(0x6B3410), band = Colour(0xFCC419);
    if (open) {
        c.Polygon({{40, 110}, {58, 30}, {198, 30}, {216, 110}}, dark);  // lid, opened back
        c.Polygon({{50, 106}, {64, 40}, {192, 40}, {206, 106}}, Colour(0x4A2308));
        if (gold) {
            for (auto [x, y, r] : std::array<std::array<float, 3>, 7>{{{80, 118, 26},
                                                                       {118, 104, 30},
                                                                       {160, 110, 28},
                                                                       {190, 122, 20},
                                                                       {100, 128, 22},
                                                                       {140, 126, 24},
                                                                       {128, 92, 18}}}) {
                c.Circle(x, y, r, Colour(0xF59F00));
                c.Circle(x - r * 0.2f, y - r * 0.2f, r * 0.75f, Colour(0xFFD43B));
            }
            c.Star(168, 80, 16, 5, 4, Colour(0xFFFFFF));
            c.Star(86, 86, 11, 3.5f, 4, Colour(0xFFFFFF));
        }
    } else {
        c.Fill(
            [](float x, float y) {
                return x > 36 && x < 220 &&
                       y > 118 - 60 * std::sqrt(std::max(
                                          0.0f, 1 - (x - 128) * (x - 128) / (92.0f * 92.0f))) &&
                       y < 130;
            },
            wood);
        c.RoundRect(118, 56, 20, 74, 4, band);
    }
    c.RoundRect(36, 124, 184, 100, 10, wood);
    c.RoundRect(36, 124, 184, 16, 6, band);
    c.RoundRect(36, 208, 184, 16, 6, band);
    c.RoundRect(60, 124, 16, 100, 4, dark);
    c.RoundRect(180, 124, 16, 100, 4, dark);
    c.RoundRect(110, 136, 36, 42, 8, band);
    c.Circle(128, 152, 6, dark);
    c.Polygon({{124, 152}, {132, 152}, {134, 168}, {122, 168}}, dark);
}

void Pearl(Canvas& c) {
    c.FillWith([](float x, float y) { return std::hypot(x - 128, y - 128) <= 120; },
               [](float x, float y) {
                   float d = std::hypot(x - 96, y - 92) / 200;
                   return Mix(Colour(0xFFFFFF), Colour(0xC5B8D9), std::min(1.0f, d));
               });
    c.Ellipse(92, 84, 30, 20, Colour(0xFFFFFF, 0.8f));
}

void PearlSocket(Canvas& c) {
    c.Circle(128, 128, 120, Colour(0xADB5BD));
    c.Circle(128, 128, 104, Colour(0x495057, 0.6f));
}

// A scallop: a fan of ridges above a small hinge.
void Scallop(Canvas& c, Uint32 light, Uint32 dark, float centreY, float radius) {
    auto inFan = [=](float x, float y) {
        float d = std::hypot(x - 128, y - centreY);
        float a = std::atan2(centreY - y, x - 128);
        float scallops = 1 + 0.05f * std::cos(a * 18);
        return d <= radius * scallops && a > 0.15f && a < std::numbers::pi_v<float> - 0.15f;
    };
    c.FillWith(inFan, [=](float x, float y) {
        float a = std::atan2(centreY - y, x - 128);
        return std::cos(a * 18) > 0.3f ? Colour(dark) : Colour(light);
    });
    c.Polygon({{100, centreY}, {156, centreY}, {146, centreY + 22}, {110, centreY + 22}},
              Colour(dark));
}

void ShellClosed(Canvas& c) {
    Scallop(c, 0xFFC9C9, 0xFF8787, 210, 190);
}

void ShellOpen(Canvas& c) {
    Scallop(c, 0xFFE3E3, 0xFFA8A8, 230, 200);
    c.Ellipse(128, 150, 100, 58, Colour(0xFFF5F5));  // where the word shows
}

void Badge(Canvas& c, Uint32 medal, Uint32 creature) {
    c.Polygon({{80, 10}, {120, 10}, {140, 110}, {100, 110}}, Colour(0x4DABF7));
    c.Polygon({{176, 10}, {136, 10}, {116, 110}, {156, 110}}, Colour(0xF06595));
    c.Circle(128, 160, 90, Colour(0xE67700));
    c.Circle(128, 160, 80, Colour(medal));
    c.Glyph(creature, 128, 162, 110);
}

void Cannon(Canvas& c) {
    c.Polygon({{40, 170}, {170, 70}, {196, 102}, {70, 200}}, Colour(0x495057));
    c.Ellipse(183, 86, 20, 24, Colour(0x212529));
    c.Circle(96, 190, 44, Colour(0x8B4513));
    c.Circle(96, 190, 30, Colour(0xA0522D));
    c.Circle(96, 190, 10, Colour(0x6B3410));
    c.Glyph(0x1F41F, 214, 48, 70, -90);
}

void RockArch(Canvas& c) {
    c.FillWith(
        [](float x, float y) {
            float outer =
                (x - 128) * (x - 128) / (118.0f * 118) + (y - 230) * (y - 230) / (190.0f * 190);
            float inner =
                (x - 128) * (x - 128) / (58.0f * 58) + (y - 236) * (y - 236) / (110.0f * 110);
            return outer <= 1 && inner > 1 && y < 236;
        },
        [](float x, float y) {
            return std::sin(x * 0.09f) * std::sin(y * 0.11f) > 0.35f ? Colour(0x868E96)
                                                                     : Colour(0xADB5BD);
        });
    c.Ellipse(128, 238, 124, 14, Colour(0xE9C46A));
}

void WithBubbles(Canvas& c) {
    c.Ellipse(128, 214, 92, 38, Colour(0x868E96));
    c.Ellipse(110, 204, 50, 22, Colour(0xADB5BD));
    c.Glyph(0x1FAE7, 128, 100, 150);
}

void CupcakeHouse(Canvas& c) {
    c.Glyph(0x1F9C1, 128, 128, 246);
    c.RoundRect(106, 168, 44, 64, 20, Colour(0x862E9C));
    c.Circle(140, 202, 4, Colour(0xFCC419));
    c.Circle(80, 180, 14, Colour(0xFFF3BF));
    c.Circle(176, 180, 14, Colour(0xFFF3BF));
}

void SpinWheel(Canvas& c) {
    constexpr std::array<Uint32, 8> slices{0xFF6B6B, 0xFCC419, 0x51CF66, 0x339AF0,
                                           0xCC5DE8, 0xFF922B, 0x22B8CF, 0xF06595};
    c.Circle(128, 132, 116, Colour(0x495057));
    c.FillWith([](float x, float y) { return std::hypot(x - 128, y - 132) <= 104; },
               [&slices](float x, float y) {
                   float a = std::atan2(y - 132, x - 128) + std::numbers::pi_v<float>;
                   return Colour(slices[int(a / (2 * std::numbers::pi_v<float>)*8) % 8]);
               });
    c.Circle(128, 132, 18, Colour(0xFFFFFF));
    c.Polygon({{112, 4}, {144, 4}, {128, 40}}, Colour(0xE03131));
}

void Submarine(Canvas& c) {
    c.RoundRect(120, 60, 50, 60, 12, Colour(0xF59F00));
    c.Line(150, 60, 150, 30, 8, Colour(0x495057));
    c.Line(150, 30, 172, 30, 8, Colour(0x495057));
    c.Ellipse(128, 150, 112, 58, Colour(0xFCC419));
    c.Polygon({{14, 150}, {0, 110}, {0, 190}}, Colour(0x495057));
    for (float x : {80.0f, 128.0f, 176.0f}) {
        c.Circle(x, 148, 20, Colour(0x868E96));
        c.Circle(x, 148, 14, Colour(0x74C0FC));
    }
}

void PirateShip(Canvas& c) {
    c.Line(128, 30, 128, 180, 8, Colour(0x6B3410));
    c.Polygon({{134, 44}, {212, 150}, {134, 150}}, Colour(0xF8F9FA));
    c.Polygon({{122, 60}, {60, 150}, {122, 150}}, Colour(0xE9ECEF));
    c.Polygon({{132, 12}, {180, 12}, {180, 44}, {132, 44}}, Colour(0x212529));
    c.Glyph(0x1F480, 156, 28, 26);
    c.Polygon({{16, 160}, {240, 160}, {206, 226}, {46, 226}}, Colour(0x8B4513));
    c.RoundRect(24, 158, 208, 14, 6, Colour(0x6B3410));
    for (float x : {80.0f, 128.0f, 176.0f}) c.Circle(x, 194, 10, Colour(0x212529));
}

void FishFood(Canvas& c) {
    for (auto [x, y, r, colour] :
         std::array<std::tuple<float, float, float, Uint32>, 7>{{{96, 110, 30, 0xE8590C},
                                                                 {150, 96, 26, 0xFAB005},
                                                                 {128, 150, 32, 0xC92A2A},
                                                                 {180, 146, 22, 0x82C91E},
                                                                 {80, 166, 22, 0xFAB005},
                                                                 {170, 196, 20, 0xE8590C},
                                                                 {112, 200, 18, 0x82C91E}}})
        c.Ellipse(x, y, r, r * 0.7f, Colour(colour));
}

// The food a hungry fish dreams of, inside its thought bubble.
void FishFoodInBubble(Canvas& c) {
    c.Glyph(0x1F41F, 96, 104, 70, kGreenHue, true);
    for (auto [x, y, colour] :
         std::array<std::tuple<float, float, Uint32>, 4>{{{150, 86, 0xE8590C},
                                                          {172, 112, 0xFAB005},
                                                          {148, 128, 0xC92A2A},
                                                          {182, 142, 0x82C91E}}})
        c.Ellipse(x, y, 12, 8, Colour(colour));
}

void Algae(Canvas& c) {
    for (auto [x, y, r] : std::array<std::array<float, 3>, 8>{{{40, 60, 50},
                                                               {120, 30, 40},
                                                               {210, 70, 56},
                                                               {70, 170, 44},
                                                               {180, 190, 60},
                                                               {250, 140, 40},
                                                               {10, 240, 40},
                                                               {128, 120, 30}}})
        c.Circle(x, y, r, Colour(0x5C940D, 0.35f));
}

void Water(Canvas& c) {
    c.Gradient(Colour(0x74C0FC), Colour(0x1864AB));
    for (float x : {60.0f, 200.0f, 330.0f})  // light from above
        c.Polygon({{x, 0}, {x + 40, 0}, {x + 110, 270}, {x + 20, 270}}, Colour(0xFFFFFF, 0.08f));
    for (auto [x, y, r] : std::array<std::array<float, 3>, 6>{{{40, 200, 6},
                                                               {48, 170, 4},
                                                               {44, 150, 3},
                                                               {420, 220, 7},
                                                               {428, 185, 5},
                                                               {424, 160, 3}}})
        c.Circle(x, y, r, Colour(0xFFFFFF, 0.45f));
    c.Fill([](float x, float y) { return y > 246 + 6 * std::sin(x * 0.03f); }, Colour(0xF4D58D));
}

void Sand(Canvas& c) {
    c.Gradient(Colour(0xFFE8A3), Colour(0xE9C46A));
    for (int i = 0; i < 6; ++i) {
        float base = 30 + i * 42;
        c.Fill(
            [base](float x, float y) {
                float ridge = base + 8 * std::sin(x * 0.025f + base);
                return y > ridge && y < ridge + 4;
            },
            Colour(0xD4A373, 0.5f));
    }
    c.Glyph(0x1F41A, 420, 230, 50);
    c.Glyph(0x2B50, 50, 40, 40, -20);
}

void Menu(Canvas& c) {
    c.Gradient(Colour(0x99E9F2), Colour(0x4DABF7));
    for (auto [x, y, r] : std::array<std::array<float, 3>, 8>{{{30, 230, 14},
                                                               {60, 190, 9},
                                                               {44, 160, 6},
                                                               {440, 240, 16},
                                                               {410, 200, 10},
                                                               {430, 170, 6},
                                                               {240, 250, 8},
                                                               {260, 225, 5}}}) {
        c.Circle(x, y, r, Colour(0xFFFFFF, 0.5f));
        c.Circle(x - r / 3, y - r / 3, r / 3, Colour(0xFFFFFF, 0.7f));
    }
    c.Fill([](float x, float y) { return y > 236 + 10 * std::sin(x * 0.02f); }, Colour(0xFFE8A3));
}

void PlayButton(Canvas& c) {
    c.Circle(128, 128, 120, Colour(0x2B8A3E));
    c.Circle(128, 128, 108, Colour(0x51CF66));
    c.Polygon({{100, 70}, {190, 128}, {100, 186}}, Colour(0xFFFFFF));
}

void Placeholder(Canvas& c) {
    c.RoundRect(0, 0, kSide, kSide, 24, Colour(0xFF00FF));
    c.Line(40, 40, 216, 216, 24, Colour(0xFFFFFF));
    c.Line(216, 40, 40, 216, 24, Colour(0xFFFFFF));
}

// ---- The catalogue ----------------------------------------------------------------------------

struct Picture {
    std::string_view name;
    std::function<void(Canvas&)> paint;
    int width = kSide, height = kSide;
};

std::function<void(Canvas&)> Emoji(Uint32 codepoint, float hue = 0, bool mirror = false) {
    return [=](Canvas& c) { c.Glyph(codepoint, c.w / 2.0f, c.h / 2.0f, c.w - 8.0f, hue, mirror); };
}

const std::vector<Picture>& Catalogue() {
    static const std::vector<Picture> pictures = [] {
        auto greenFish = Emoji(0x1F41F, kGreenHue, true);
        auto orangeJelly = [](Canvas& c) { Jellyfish(c, kOrangeHue); };
        auto yellowTang = Emoji(0x1F420, 0, true);
        auto crab = Emoji(0x1F980);
        auto turtle = Emoji(0x1F422, 0, true);
        auto octopus = Emoji(0x1F419);
        auto dolphin = Emoji(0x1F42C, 0, true);
        auto chest = [](Canvas& c) { Chest(c, false, false); };
        auto gem = [](float hue) { return Emoji(0x1F48E, hue); };
        auto cupcake = [](Canvas& c) { CupcakeHouse(c); };
        auto thought = [](Uint32 inside) {
            return [inside](Canvas& c) {
                ThoughtBubble(c);
                c.Glyph(inside, 130, 108, 110);
            };
        };
        auto badge = [](Uint32 medal, Uint32 creature) {
            return [=](Canvas& c) { Badge(c, medal, creature); };
        };
        std::vector<Picture> p{
            // Fish, grown; the aquarium names and the names the fish behaviour uses.
            {"GreenFishLevel1", greenFish},
            {"GreenFishI", greenFish},
            {"OrangeJellyFishLevel1", orangeJelly},
            {"OrangeJellyfish", orangeJelly},
            {"YellowTealTangLevel1", yellowTang},
            {"YellowTealTang", yellowTang},
            {"StarFishLevel1", Starfish},
            {"Starfish", Starfish},
            {"CrabLevel1", crab},
            {"Crab", crab},
            {"TurtleLevel1", turtle},
            {"Turtle", turtle},
            {"SeahorseLevel1", Seahorse},
            {"Seahorse", Seahorse},
            {"OctopusLevel1", octopus},
            {"Octopus", octopus},
            {"DophinLevel1", dolphin},
            {"Dolphin", dolphin},
            {"StingrayLevel1", Stingray},
            {"Stingray", Stingray},
            // The pick-a-fish buttons.
            {"GreenFish", greenFish},
            {"Jellyfish", [](Canvas& c) { Jellyfish(c, kPinkHue); }},
            {"JellyfishOrange", orangeJelly},
            {"JellyfishBlue", [](Canvas& c) { Jellyfish(c, kBlueHue); }},
            // Eggs, one colour per fish class, and the bubbles above fish.
            {"Egg1", [](Canvas& c) { Egg(c, 0xB2F2BB, 0x51CF66); }},
            {"Egg2", [](Canvas& c) { Egg(c, 0xA5D8FF, 0x339AF0); }},
            {"Egg3", [](Canvas& c) { Egg(c, 0xE5DBFF, 0x9775FA); }},
            {"Egg4", [](Canvas& c) { Egg(c, 0xFFD6E7, 0xF06595); }},
            {"Egg5", [](Canvas& c) { Egg(c, 0xFFEC99, 0xF59F00); }},
            {"HungryThought",
             [](Canvas& c) {
                 ThoughtBubble(c);
                 FishFoodInBubble(c);
             }},
            {"BuildTime", thought(0x23F3)},
            // Decorations and their build site.
            {"Present1", Emoji(0x1F381)},
            {"TreasureChest", chest},
            {"TapGlass",
             [](Canvas& c) {
                 c.Glyph(0x1FAA7, 128, 128, 248);
                 c.Glyph(0x1F446, 128, 92, 80);
             }},
            {"ChristmasTree", Emoji(0x1F384)},
            {"ValentineBear",
             [](Canvas& c) {
                 c.Glyph(0x1F9F8, 128, 136, 230);
                 c.Glyph(0x2764, 128, 170, 70);
             }},
            {"FishCanon", Cannon},
            {"DecorPlant", Emoji(0x1F33F)},
            {"DecorSkull", Emoji(0x1F480)},
            {"MagnifyingGlass", Emoji(0x1F50D)},
            {"DecorWithBubbles", WithBubbles},
            {"DecorRockArch", RockArch},
            {"DecorCoral", Emoji(0x1FAB8)},
            {"DecorGem1", gem(0)},
            {"DecorGems1", gem(0)},
            {"DecorGem2", gem(150)},
            {"DecorGem3", gem(-100)},
            {"DecorCupcakeHouse", cupcake},
            {"CupcakeHouse", cupcake},
            // Shop pictures of the decorations that stay build sites.
            {"DailySpinWheel", SpinWheel},
            {"FishRace",
             [](Canvas& c) {
                 c.Glyph(0x1F3C1, 150, 90, 150);
                 c.Glyph(0x1F41F, 90, 180, 130, kGreenHue, true);
             }},
            {"EnergyMachine",
             [](Canvas& c) {
                 c.Glyph(0x1F50B, 128, 140, 220);
                 c.Glyph(0x26A1, 180, 70, 100);
             }},
            {"DecorSubmarine", Submarine},
            {"BubbleVolcano",
             [](Canvas& c) {
                 c.Glyph(0x1F30B, 128, 150, 210);
                 c.Glyph(0x1FAE7, 128, 60, 100);
             }},
            {"DecorPirateShip", PirateShip},
            {"FishFood", FishFood},
            {"Algae", Algae},
            // Word-list status pictures.
            {"Locked", Emoji(0x1F512)},
            {"Unlocked", Emoji(0x1F513)},
            {"PassedList", Emoji(0x2B50)},
            {"ReviewList", Emoji(0x1F504)},
            // The learning activities.
            {"Shark", Emoji(0x1F988, 0, true)},
            {"FlashCardFish", greenFish},
            {"ShellClosed", ShellClosed},
            {"ShellOpen", ShellOpen},
            {"TreasureChestClosed", chest},
            {"TreasureChestOpen", [](Canvas& c) { Chest(c, true, false); }},
            {"TreasureChestGold", [](Canvas& c) { Chest(c, true, true); }},
            {"Mermaid", Emoji(0x1F9DC)},
            {"Pearl", Pearl},
            {"PearlSocket", PearlSocket},
            {"Fireworks", Emoji(0x1F386)},
            // Play-time badges, from thirty minutes to seven and a half hours.
            {"Badge1", badge(0xFFD8A8, 0x1F41F)},
            {"Badge2", badge(0xFFEC99, 0x1F420)},
            {"Badge3", badge(0xD8F5A2, 0x1F421)},
            {"Badge4", badge(0xC3FAE8, 0x1F980)},
            {"Badge5", badge(0xA5D8FF, 0x1F422)},
            {"Badge6", badge(0xD0BFFF, 0x1F419)},
            {"Badge7", badge(0xFCC2D7, 0x1F990)},
            {"Badge8", badge(0xFFD8A8, 0x1F99E)},
            {"Badge9", badge(0xFFEC99, 0x1F42C)},
            {"Badge10", badge(0xD8F5A2, 0x1F988)},
            {"Badge11", badge(0xC3FAE8, 0x1FABC)},
            {"Badge12", badge(0xA5D8FF, 0x1F433)},
            {"Badge13", badge(0xD0BFFF, 0x1F9DC)},
            {"Badge14", badge(0xFCC2D7, 0x1F451)},
            {"Badge15", badge(0xFFD43B, 0x1F3C6)},
            // Screen furniture.
            {"WaterBackground", Water, 480, 270},
            {"SandBackground", Sand, 480, 270},
            {"MenuBackground", Menu, 480, 270},
            {"IconPlay", PlayButton},
            {"IconHome", Emoji(0x1F3E0)},
            {"IconSpeaker", Emoji(0x1F50A)},
            {"IconSpell", Emoji(0x1F524)},
            {"IconNext", Emoji(0x27A1)},
            {"IconBack", Emoji(0x2B05)},
            {"IconClose", Emoji(0x274C)},
            {"IconInfo", Emoji(0x2139)},
            {"IconCheck", Emoji(0x2705)},
            {"IconTrophy", Emoji(0x1F3C6)},
            {"IconParent", Emoji(0x1F46A)},
            {"IconQuit", Emoji(0x1F6AA)},
        };
        return p;
    }();
    return pictures;
}

const Picture* Find(std::string_view name) {
    static const std::unordered_map<std::string_view, const Picture*> byName = [] {
        std::unordered_map<std::string_view, const Picture*> m;
        for (const Picture& p : Catalogue()) m.emplace(p.name, &p);
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// The smallest power of two, from 16 to 2048, that covers the larger side of dest: a picture
// shown at any size is rasterised at most at twice the pixels it covers, and a tween that scales
// it is rasterised a few times at most.
int SideFor(const SDL_FRect& dest) {
    const float want = std::max(dest.w, dest.h);
    int side = 16;
    while (side < want && side < 2048) side *= 2;
    return side;
}

SDL_Surface* LoadSvg(const std::string& file, int side) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) return nullptr;
        // Sized loading keeps the picture's proportions; older SDL_image draws it at its own size.
#if SDL_IMAGE_VERSION_ATLEAST(2, 6, 0)
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, side, side);
#else
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    (void)side;
#endif
    SDL_RWclose(rw);
    return surface;
}

SDL_Texture* SmoothTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

PictureCatalogue::PictureCatalogue(SDL_Renderer* renderer, const std::string& pictureFolder)
    : renderer_(renderer) {
    const std::filesystem::path folder = pictureFolder.empty()
                                             ? std::filesystem::path(AssetDir()) / "pictures"
                                             : std::filesystem::path(pictureFolder);
    std::error_code error;  // no folder: no SVG pictures
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".svg")
            svgs_.emplace(entry.path().stem().string(), SvgPicture{entry.path().string(), {}});
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());  // counted: paired below
}

PictureCatalogue::~PictureCatalogue() {
    for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture);
    for (auto& [name, svg] : svgs_)
        for (auto& [side, texture] : svg.bySide) SDL_DestroyTexture(texture);
    if (emoji_ != nullptr) TTF_CloseFont(emoji_);
    TTF_Quit();
}

bool PictureCatalogue::Has(std::string_view name) const {
    return svgs_.find(name) != svgs_.end() || Find(name) != nullptr;
}

std::vector<std::string> PictureCatalogue::Names() const {
    std::vector<std::string> names;
    for (const Picture& p : Catalogue()) names.emplace_back(p.name);
    std::vector<std::string> others;
    for (const auto& [name, svg] : svgs_)
        if (Find(name) == nullptr) others.push_back(name);
    std::sort(others.begin(), others.end());
    names.insert(names.end(), others.begin(), others.end());
    return names;
}

SDL_Texture* PictureCatalogue::SvgTexture(SvgPicture& svg, const SDL_FRect& dest) {
    const int side = SideFor(dest);
    if (auto it = svg.bySide.find(side); it != svg.bySide.end()) return it->second;
    return svg.bySide[side] = SmoothTexture(renderer_, LoadSvg(svg.file, side));
}

SDL_Texture* PictureCatalogue::TextureFor(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const Picture* picture = Find(name);
    if (!emojiTried_) {
        emojiTried_ = true;  // opened on the first picture: the font is large
        emoji_ = TTF_OpenFont(kEmojiFont, kEmojiPointSize);
    }
    Canvas canvas(picture ? picture->width : kSide, picture ? picture->height : kSide, emoji_);
    (picture ? picture->paint : Placeholder)(canvas);
    SDL_Texture* texture = SmoothTexture(renderer_, canvas.ToSurface());
    textures_.emplace(std::string(name), texture);
    return texture;
}

void PictureCatalogue::Draw(std::string_view name, const SDL_FRect& dest, double angleDegrees,
                            bool flipX, SDL_Color tint) {
    auto svg = svgs_.find(name);
    SDL_Texture* texture = svg != svgs_.end() ? SvgTexture(svg->second, dest) : TextureFor(name);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angleDegrees, nullptr,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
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
        const float x = float(i % kColumns * kCell), y = float(i / kColumns * (kCell + kLabel));
        SDL_SetRenderDrawColor(renderer, 0xDE, 0xE2, 0xE6, 0xFF);
        SDL_FRect frame{x + 4, y + 4, kCell - 8.0f, kCell + kLabel - 8.0f};
        SDL_RenderDrawRectF(renderer, &frame);
        catalogue.Draw(names[i], {x + (kCell - kPicture) / 2.0f, y + 14, kPicture, kPicture}, 0,
                       false, {255, 255, 255, 255});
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
