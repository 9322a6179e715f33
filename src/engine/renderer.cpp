#include "engine/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "engine/picture_catalogue.h"
#include "engine/ui.h"
#include "platform/log.h"

namespace wr {
namespace {

// SweepTexts runs only on frames that are multiples of this, so a texture goes between 600 and
// 1199 frames after it was last drawn: drawn last in frame 1, it survives frame 600 and goes at
// 1200.
constexpr int64_t kTextKeepFrames = 600;  // a line unseen this long gives its textures back
constexpr float kTabStopEms = 3;          // tab stops every three text sizes

// The lines between newlines; a text that ends in a newline starts no further line.
std::vector<std::string> Paragraphs(const std::string& text) {
    // An empty line between two newlines is kept: "a\n\nb" gives "a", "" and "b", while "a\n"
    // gives "a" alone and an empty text gives no paragraph.
    std::vector<std::string> paragraphs;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        paragraphs.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return paragraphs;
}

// Where the UTF-8 code point that starts at `i` ends.
size_t CodePointEnd(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    // At least one byte is always passed, so a stray continuation byte cannot hold a caller's loop
    // in place.
    do ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
    return i;
}

// The code point at `i`, moving `i` past it; a stray byte reads as itself.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    // The caller must make sure that i is inside the string, since the lead byte is read without a
    // check.
    const size_t end = CodePointEnd(s, i);
    const auto lead = static_cast<unsigned char>(s[i]);
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E2 80 8D starts as 2, becomes 0x80 and ends as 0x200D.
    char32_t codePoint = end - i == 1 ? lead : lead & (0x7F >> (end - i));
    for (size_t k = i + 1; k < end; ++k) codePoint = (codePoint << 6) | (s[k] & 0x3F);
    i = end;
    return codePoint;
}

// Only the opacity is scaled: 200 at alpha 0.5 becomes 100. The clamp keeps an alpha above 1 from
// wrapping round in the byte.
SDL_Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(c.a * alpha, 0.f, 255.f))};
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// The pixels r covers once turned by `angle` degrees (clockwise) about `pivot`, with a pixel to
// spare each side for smoothing and rounding; empty where r is.
SDL_Rect Covered(const SDL_FRect& r, double angle, SDL_FPoint pivot) {
    if (r.w <= 0 || r.h <= 0) return {0, 0, 0, 0};
    const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const SDL_FPoint p :
         {SDL_FPoint{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
        const double dx = p.x - pivot.x, dy = p.y - pivot.y;
        const double x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    constexpr int kSpare = 2;
    const int x0 = int(std::floor(left)) - kSpare, y0 = int(std::floor(top)) - kSpare;
    return {x0, y0, int(std::ceil(right)) + kSpare - x0, int(std::ceil(bottom)) + kSpare - y0};
}

// A shadow below a rectangle: its layers, each this much wider (design units) and fainter, the
// whole dropped this far.
constexpr int kShadowLayers = 3;
constexpr float kShadowGrow = 4, kShadowDrop = 10;
constexpr SDL_Color kShadowColor{0, 20, 40, 255};
constexpr float kShadowReach = kShadowGrow * (kShadowLayers - 1) + kShadowDrop;
constexpr float ShadowAlpha(int layer) {
    return float(40 - 12 * layer);
}
constexpr size_t kShapeBytes = 16 << 20;
// A frame in which more objects than this changed is drawn whole.
constexpr size_t kMostAreas = 16;

// A button under the finger: a fifth darker.
SDL_Color Pressed(SDL_Color c) {
    return {static_cast<uint8_t>(c.r * 0.8f), static_cast<uint8_t>(c.g * 0.8f),
            static_cast<uint8_t>(c.b * 0.8f), c.a};
}

// Greyed and half see-through: a button that cannot be pressed.
SDL_Color Disabled(SDL_Color c) {
    return {static_cast<uint8_t>(c.r * 0.55f), static_cast<uint8_t>(c.g * 0.55f),
            static_cast<uint8_t>(c.b * 0.55f), static_cast<uint8_t>(c.a * 0.6f)};
}

// The first object of the subtree, in tree order, that draws something or is a still layer;
// null when none is.
const Object* FirstDrawn(const Object& o) {
    if (!o.activeSelf()) return nullptr;
    if (o.Get<StillLayer>()) return &o;
    const Image* image = o.Get<Image>();
    const Text* text = o.Get<Text>();
    if ((image && image->enabled) || (text && text->enabled && !text->text.empty())) return &o;
    for (const auto& child : o.children())
        if (const Object* first = FirstDrawn(*child)) return first;
    return nullptr;
}

template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Put(std::string& out, const std::string& text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    Put(out, text.size());
    out += text;
}

// Everything of an object itself that the drawing reads.
void PutObject(std::string& out, const Object& o) {
    Put(out, o.id());
    Put(out, o.activeSelf());
    if (!o.activeSelf()) return;
    Put(out, o.localPosition);
    Put(out, o.localAngle);
    Put(out, o.turned);
    Put(out, o.localScale);
    Put(out, o.size);
    if (const Image* image = o.Get<Image>()) {
        Put(out, image->sprite);
        Put(out, image->color);
        Put(out, image->enabled);
        Put(out, image->cornerRadius);
        Put(out, image->shadow);
    }
    if (const Text* text = o.Get<Text>()) {
        Put(out, text->text);
        Put(out, text->fontSize);
        Put(out, text->color);
        Put(out, text->align);
        Put(out, text->wrap);
        Put(out, text->bold);
        Put(out, text->enabled);
    }
    if (const Button* button = o.Get<Button>()) {
        Put(out, button->IsInteractable());
        Put(out, button->pressed());
    }
    if (const CanvasGroup* group = o.Get<CanvasGroup>()) Put(out, group->alpha);
}

// The same of its subtree.
void PutTree(std::string& out, const Object& o) {
    PutObject(out, o);
    if (!o.activeSelf()) return;
    Put(out, o.children().size());
    for (const auto& child : o.children()) PutTree(out, *child);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer),
      log_(log),
      pictures_(std::make_unique<PictureCatalogue>(renderer)),
      regular_(TTF_OpenFont(kFontRegular, 48)),
      bold_(TTF_OpenFont(kFontBold, 48)),
      shapes_(kShapeBytes, [](TexturePtr& t) { t.reset(); }) {
    if (!regular_) log_.Line(std::string("Font not found: ") + kFontRegular);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The software renderer draws straight into the window's picture; a GPU's frames come and go.
    SDL_RendererInfo info{};
    keepsFrame_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                  (info.flags & SDL_RENDERER_SOFTWARE) && SDL_RenderGetWindow(renderer_);
}

Renderer::~Renderer() = default;

void Renderer::Draw(Engine& engine) {
    ++frame_;
    DrawScene(engine, keepsFrame_ && !lastScreen_);
    if (lastScreen_) {
        const float alpha = FadeAlpha(engine);
        if (alpha > 0) {
            SDL_SetTextureAlphaMod(lastScreen_.get(), static_cast<Uint8>(std::lround(255 * alpha)));
            SDL_RenderCopy(renderer_, lastScreen_.get(), nullptr, nullptr);
        } else {
            lastScreen_.reset();
        }
    }
    if (frame_ % kTextKeepFrames == 0) SweepTexts();
}

void Renderer::Present() {
    if (areas_) {
        SDL_RenderFlush(renderer_);
        if (!areas_->empty())
            SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer_), areas_->data(),
                                         int(areas_->size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    if (!logFrameTimes_) return;
    const Uint64 now = SDL_GetPerformanceCounter(), perSecond = SDL_GetPerformanceFrequency();
    if (periodFrames_++ > 0)
        longest_ = std::max(longest_, now - lastPresent_);
    else
        periodStart_ = now;
    lastPresent_ = now;
    const double seconds = double(now - periodStart_) / double(perSecond);
    if (seconds < 2) return;
    char line[120];
    std::snprintf(line, sizeof line, "Frames: %d in %.2f s, %.1f a second, longest %.1f ms",
                  periodFrames_ - 1, seconds, (periodFrames_ - 1) / seconds,
                  1000.0 * double(longest_) / double(perSecond));
    log_.Line(line);
    periodFrames_ = 1;
    periodStart_ = now;
    longest_ = 0;
}

// Falls in a straight line from 1 at fadeStart_ to 0 after kFadeSeconds, 0.5 half way, and is 0
// when no frame is kept.
float Renderer::FadeAlpha(const Engine& engine) const {
    if (!lastScreen_) return 0;
    return std::clamp(float(1 - (engine.time() - fadeStart_) / kFadeSeconds), 0.f, 1.f);
}

void Renderer::KeepLastFrame(Engine& engine) {
    lastScreen_.reset();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    TexturePtr picture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!picture) return;  // no fade where the renderer cannot draw into a texture
    SDL_SetRenderTarget(renderer_, picture.get());
    DrawScene(engine, false);
    SDL_SetRenderTarget(renderer_, nullptr);
    wholeNext_ = true;
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    lastScreen_ = std::move(picture);
    // The ending screen's textures go before the next screen makes its own: its picture is all
    // the fade needs.
    still_.reset();
    stillKey_.clear();
    texts_.clear();
    shapes_.Clear();
    pictures_->ReleaseDrawn();
    fadeStart_ = engine.time();
}

void Renderer::DrawScene(Engine& engine, bool partly) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine.camera().SetOutputSize(w, h);
    Vec2 pixelsPerPoint{1, 1};
    int pointsWide = 0, pointsHigh = 0;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    if (pointsWide > 0 && pointsHigh > 0)
        pixelsPerPoint = {float(w) / pointsWide, float(h) / pointsHigh};
    engine.input().SetScreenSize(w, h, pixelsPerPoint);

    // A still layer's picture, or an opaque picture over the whole window, stands for everything
    // below it, the backdrop included.
    const Object* first = FirstDrawn(engine.screen().root());
    const bool backdrop = !first || !(first->Get<StillLayer>() || CoversOutput(engine, *first));

    surveying_ = true;
    gathered_.clear();
    drawing_.clear();
    std::string frame;
    Put(frame, backdrop);
    Put(frame, w);
    Put(frame, h);
    drawing_.push_back({{0, 0, w, h}, std::move(frame)});
    DrawTree(engine, engine.screen().root(), 1);
    DrawTree(engine, engine.persistent().root(), 1);
    surveying_ = false;
    areas_.reset();
    // A frame with the keyboard's ring, and the one after it, are drawn whole: the ring is drawn
    // over everything and is not among the objects whose changes are tracked.
    Object* focus = engine.KeyFocus();
    if (partly && !wholeNext_ && !focus) areas_ = ChangedAreas(w, h);
    wholeNext_ = focus != nullptr;
    std::swap(drawn_, drawing_);

    const auto draw = [&] {
        if (backdrop) DrawBackdrop(engine, h);
        DrawTree(engine, engine.screen().root(), 1);
        DrawTree(engine, engine.persistent().root(), 1);
    };
    if (!areas_) {
        draw();
        // The keyboard's place: a ring around the button Enter would press.
        if (focus) {
            const SDL_Rect r = ScreenRect(engine, *focus);
            const int width = std::max(3, int(std::lround(8 * engine.camera().scale())));
            SDL_SetRenderDrawColor(renderer_, 255, 201, 77, 255);
            for (int i = 1; i <= width; ++i) {
                const SDL_Rect ring{r.x - i, r.y - i, r.w + 2 * i, r.h + 2 * i};
                SDL_RenderDrawRect(renderer_, &ring);
            }
        }
        return;
    }
    for (const SDL_Rect& area : *areas_) {
        drawingIn_ = &area;
        SDL_RenderSetClipRect(renderer_, &area);
        draw();
    }
    drawingIn_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<std::vector<SDL_Rect>> Renderer::ChangedAreas(int w, int h) const {
    // Each object drawn otherwise, where it was and where it is.
    std::vector<SDL_Rect> areas;
    const SDL_Rect output{0, 0, w, h};
    for (size_t i = 0; i < std::max(drawn_.size(), drawing_.size()); ++i) {
        const Drawn* before = i < drawn_.size() ? &drawn_[i] : nullptr;
        const Drawn* now = i < drawing_.size() ? &drawing_[i] : nullptr;
        if (before && now && before->state == now->state) continue;
        SDL_Rect area{0, 0, 0, 0};
        if (before) SDL_UnionRect(&area, &before->bounds, &area);
        if (now) SDL_UnionRect(&area, &now->bounds, &area);
        if (SDL_IntersectRect(&area, &output, &area)) areas.push_back(area);
        if (areas.size() > kMostAreas) return std::nullopt;
    }
    // Areas that overlap become one, so that no pixel is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + ptrdiff_t(j));
                    merged = true;
                }
    }
    int64_t pixels = 0;
    for (const SDL_Rect& area : areas) pixels += int64_t(area.w) * area.h;
    // Past half the window, drawing only the areas saves little.
    if (2 * pixels > int64_t(w) * h) return std::nullopt;
    return areas;
}

bool Renderer::CoversOutput(Engine& engine, const Object& object) {
    const Image* image = object.Get<Image>();
    if (!image || image->sprite.empty() || !pictures_->Has(image->sprite) ||
        image->color != Color{} || object.Get<Button>())
        return false;
    for (const Object* o = &object; o; o = o->parent())
        if (const CanvasGroup* group = o->Get<CanvasGroup>(); group && group->alpha < 1)
            return false;
    const Affine m = object.WorldMatrix();
    if (m.AngleDegrees() != 0) return false;
    const Camera& cam = engine.camera();
    const Vec3 centre = cam.WorldToScreen(m.Apply({}));
    const float w = object.size.x * m.ScaleX() * cam.scale(),
                h = object.size.y * m.ScaleY() * cam.scale();
    const SDL_FRect dest{centre.x - w / 2, cam.outputHeight() - centre.y - h / 2, w, h};
    return pictures_->CoversOpaquely(image->sprite, dest, m.Mirrored(), cam.outputWidth(),
                                     cam.outputHeight());
}

void Renderer::DrawBackdrop(Engine& engine, int h) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: copied, not blended
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);            // the letterbox bars
    SDL_RenderFillRect(renderer_, nullptr);  // within the clip, as a clear is not
    const Camera& cam = engine.camera();
    const Vec3 corner =
        cam.WorldToScreen({-Camera::kDesignWidth / 2, Camera::kDesignHeight / 2, 0});
    const SDL_FRect canvas{corner.x, h - corner.y, Camera::kDesignWidth * cam.scale(),
                           Camera::kDesignHeight * cam.scale()};
    SDL_SetRenderDrawColor(renderer_, 18, 70, 120, 255);
    SDL_RenderFillRectF(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool Renderer::NeedsDrawing(Engine& engine) {
    next_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Put(next_, w);
    Put(next_, h);
    Put(next_, FadeAlpha(engine));
    PutTree(next_, engine.screen().root());
    PutTree(next_, engine.persistent().root());
    const Object* focus = engine.KeyFocus();
    Put(next_, focus ? focus->id() : 0);
    if (next_ == shown_) return false;
    std::swap(next_, shown_);
    return true;
}

void Renderer::DrawStill(Engine& engine, Object& layer, float alpha) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect clip{0, 0, w, h};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    if (surveying_) {
        std::string key;
        Put(key, w);
        Put(key, h);
        Put(key, clip);
        Put(key, alpha);
        Put(key, layer.WorldMatrix());
        PutTree(key, layer);
        joined_.clear();
        if (const StillLayer& still = *layer.Get<StillLayer>(); still.gathers && still.joins)
            for (const auto& child : still.gathers->children())
                if (still.joins(*child)) {
                    joined_.push_back(child.get());
                    gathered_.insert(child.get());
                    Put(key, child->WorldMatrix());
                    PutTree(key, *child);
                }
        drawing_.push_back({{0, 0, w, h}, key});
        stillNext_ = std::move(key);
        return;
    }
    if (stillNext_ != stillKey_ || !still_) {
        int madeW = 0, madeH = 0;
        if (still_) SDL_QueryTexture(still_.get(), nullptr, nullptr, &madeW, &madeH);
        if (madeW != w || madeH != h) {
            still_.reset();
            still_.reset(SDL_CreateTexture(renderer_,
                                           SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_)),
                                           SDL_TEXTUREACCESS_TARGET, w, h));
        }
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        if (still_) SDL_SetRenderTarget(renderer_, still_.get());  // else drawn as any other
        DrawBackdrop(engine, h);
        if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
        DrawLayer(engine, layer, alpha);
        for (Object* o : joined_)
            if (o->activeSelf()) DrawLayer(engine, *o, alpha);
        if (!still_) return;
        SDL_SetRenderTarget(renderer_, target);
        stillKey_ = stillNext_;
    }
    SDL_SetTextureBlendMode(still_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, drawingIn_);
    SDL_RenderCopy(renderer_, still_.get(), nullptr, nullptr);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::DrawTree(Engine& engine, Object& object, float alpha) {
    if (!object.activeSelf() || gathered_.count(&object)) return;
    if (object.Get<StillLayer>()) return DrawStill(engine, object, alpha);
    DrawLayer(engine, object, alpha);
}

void Renderer::DrawLayer(Engine& engine, Object& object, float alpha) {
    if (const CanvasGroup* group = object.Get<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0) return;
    if (object.parent()) {
        const SDL_Rect bounds = DrawObject(engine, object, alpha);
        if (surveying_ && !SDL_RectEmpty(&bounds)) Record(object, alpha, bounds);
    }
    // A scroll view shows its content only inside its own rectangle.
    const bool clips = object.Get<ScrollView>() != nullptr;
    SDL_Rect before{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clips) {
        SDL_RenderGetClipRect(renderer_, &before);
        SDL_Rect view = ScreenRect(engine, object);
        if (clipped && !SDL_IntersectRect(&before, &view, &view)) return;
        if (view.w <= 0 || view.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &view);
    }
    for (size_t i = 0; i < object.children().size(); ++i)
        DrawTree(engine, *object.children()[i], alpha);
    if (clips) SDL_RenderSetClipRect(renderer_, clipped ? &before : nullptr);
}

void Renderer::Record(const Object& object, float alpha, const SDL_Rect& bounds) {
    Drawn& d = drawing_.emplace_back();
    d.bounds = bounds;
    PutObject(d.state, object);
    Put(d.state, object.WorldMatrix());
    Put(d.state, alpha);
    SDL_Rect clip{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    Put(d.state, clip);
}

// The window pixels an object's rectangle covers, turned or not.
SDL_Rect Renderer::ScreenRect(Engine& engine, Object& object) {
    const Affine m = object.WorldMatrix();
    const Camera& cam = engine.camera();
    const float hw = object.size.x / 2, hh = object.size.y / 2;
    // The limits start inside out, so the first corner sets all four. The result is the upright
    // box around the corners: a square of 100 pixels turned by 45 degrees gives one 142 wide.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const Vec3 corner : {Vec3{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}}) {
        const Vec3 s = cam.WorldToScreen(m.Apply(corner));
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, cam.outputHeight() - s.y);
        bottom = std::max(bottom, cam.outputHeight() - s.y);
    }
    return {int(std::floor(left)), int(std::floor(top)), int(std::ceil(right - left)),
            int(std::ceil(bottom - top))};
}

// Sends each point through the object's matrix, so it also draws turned rectangles. The offset and
// grow are in the object's own units, y upwards, and turn and scale with it.
void Renderer::DrawRect(Engine& engine, Object& object, SDL_Color color, float radius, Vec2 offset,
                        float grow) {
    const Affine m = object.WorldMatrix();
    const Camera& cam = engine.camera();
    const float hw = object.size.x / 2 + grow, hh = object.size.y / 2 + grow;
    // The radius ends at half the shorter side: 50 on a rectangle of 80 by 40 becomes 20, which
    // makes its short ends half circles.
    const float r = std::clamp(radius + grow, 0.f, std::min(hw, hh));
    // A fan around the centre through each corner's arc (a single point when not rounded).
    constexpr int kArcSteps = 6;
    constexpr float kQuarterTurn = 1.5707963f;
    const int perCorner = r > 0 ? kArcSteps + 1 : 1;
    std::array<SDL_Vertex, 1 + 4 * (kArcSteps + 1)> v;
    int count = 0;
    auto add = [&](float x, float y) {
        const Vec3 s = cam.WorldToScreen(m.Apply({x + offset.x, y + offset.y, 0}));
        v[count++] = {{s.x, cam.outputHeight() - s.y}, color, {0, 0}};
    };
    add(0, 0);
    // The centres of the corner arcs, from the upper right one round through upper left, lower
    // left and lower right. This order must match the quarter turns in the loop, or the rim would
    // cross itself.
    const float cx[4] = {hw - r, -(hw - r), -(hw - r), hw - r};
    const float cy[4] = {hh - r, hh - r, -(hh - r), -(hh - r)};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < perCorner; ++k) {
            const float a = kQuarterTurn * (c + (perCorner > 1 ? float(k) / kArcSteps : 0.5f));
            add(cx[c] + r * std::cos(a), cy[c] + r * std::sin(a));
        }
    std::array<int, 3 * 4 * (kArcSteps + 1)> indices;
    const int rim = count - 1;
    for (int i = 0; i < rim; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = 1 + i;
        // The remainder closes the fan: with four rim points the last triangle is 0, 4, 1.
        indices[3 * i + 2] = 1 + (i + 1) % rim;
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), count, indices.data(), 3 * rim);
}

// Three wider, fainter layers below the rectangle: a shadow with a soft edge.
void Renderer::DrawShadow(Engine& engine, Object& object, float radius, float alpha) {
    for (int layer = 0; layer < kShadowLayers; ++layer) {
        const auto a = static_cast<uint8_t>(std::clamp(alpha * ShadowAlpha(layer), 0.f, 255.f));
        const SDL_Color color{kShadowColor.r, kShadowColor.g, kShadowColor.b, a};
        // The layers grow by 0, 4 and 8 units on each side and share the same drop.
        DrawRect(engine, object, color, radius, {0, -kShadowDrop}, kShadowGrow * layer);
    }
}

// An upright rectangle is tested by its half sides, a turned one by a circle: 30 by 40 gets a
// reach of 25, whatever the angle. That may let through one that is just outside but drops none
// that shows. An active clip rectangle takes the place of the window.
bool Renderer::InView(const SDL_FRect& dest, double angle, float margin) const {
    // A turned rectangle stays within the circle through its corners.
    const float reach = (angle == 0 ? 0 : std::hypot(dest.w, dest.h) / 2) + margin;
    const float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
    const float hw = (angle == 0 ? dest.w / 2 : 0) + reach,
                hh = (angle == 0 ? dest.h / 2 : 0) + reach;
    SDL_Rect view{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &view.w, &view.h);
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &view);
    return cx + hw > view.x && cx - hw < view.x + view.w && cy + hh > view.y &&
           cy - hh < view.y + view.h;
}

namespace {

// Whether the point (u, v) lies in the rectangle of half sides hw, hh centred on the origin, its
// corners rounded by r.
bool InRoundedRect(float u, float v, float hw, float hh, float r) {
    // How far the point lies beyond the inner box on which the corner arcs are centred. With half
    // sides 10 and radius 4, (9, 9) gives 9 + 9 > 16 and is out, while (9, 8) gives 9 + 4 and is
    // in.
    const float dx = std::max(0.f, std::abs(u) - (hw - r)),
                dy = std::max(0.f, std::abs(v) - (hh - r));
    return std::abs(u) <= hw && std::abs(v) <= hh && dx * dx + dy * dy <= r * r;
}

}  // namespace

SDL_Texture* Renderer::Shape(int w, int h, Vec2 k, float radius, bool shadow, SDL_Color color) {
    std::string key;
    const int rgba = color.r << 24 | color.g << 16 | color.b << 8 | color.a;
    for (const int n : {w, h, int(std::lround(k.x * 1000)), int(std::lround(k.y * 1000)),
                        int(std::lround(radius * 100)), int(shadow), rgba})
        key.append(reinterpret_cast<const char*>(&n), sizeof n);
    if (TexturePtr* kept = shapes_.Find(key)) return kept->get();
    const SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s == nullptr) return nullptr;
    // The rectangle in design units, as the pixels see it: a shadow's reaches past it.
    const float reach = shadow ? kShadowGrow * (kShadowLayers - 1) : 0;
    const float hw = w / k.x / 2 - reach, hh = h / k.y / 2 - reach;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        const float v = (y + 0.5f) / k.y - h / k.y / 2;
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / k.x - w / k.x / 2;
            float clear = 1;  // how much of what is below shows through
            for (int layer = 0; layer < (shadow ? kShadowLayers : 1); ++layer) {
                const float grow = shadow ? kShadowGrow * layer : 0;
                const float r = std::clamp(radius + grow, 0.f, std::min(hw + grow, hh + grow));
                if (InRoundedRect(u, v, hw + grow, hh + grow, r))
                    clear *= 1 - (shadow ? ShadowAlpha(layer) / 255 : 1);
            }
            // As SDL would scale the coverage by an opacity set on the texture.
            const auto cover = Uint8(std::lround(255 * (1 - clear)));
            row[x] =
                SDL_MapRGBA(s->format, color.r, color.g, color.b, Uint8(cover * color.a / 255));
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return shapes_.Put(key, std::move(texture), size_t(w) * h * 4).get();
}

void Renderer::DrawUprightRect(const SDL_FRect& dest, Vec2 k, float radius, SDL_Color color,
                               Uint8 fade) {
    if (radius <= 0) {
        const auto a = Uint8(std::lround(color.a * (fade / 255.f)));
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, a);
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &dest);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    const int w = std::max(1, int(std::lround(dest.w))), h = std::max(1, int(std::lround(dest.h)));
    SDL_Texture* shape = Shape(w, h, k, radius, false, color);
    if (shape == nullptr) return;
    SDL_SetTextureAlphaMod(shape, fade);
    const SDL_FRect at{dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, float(w), float(h)};
    SDL_RenderCopyF(renderer_, shape, nullptr, &at);
}

void Renderer::DrawUprightShadow(const SDL_FRect& dest, Vec2 k, float radius, Uint8 alpha,
                                 Uint8 fade) {
    const float reach = kShadowGrow * (kShadowLayers - 1);
    const int w = std::max(1, int(std::lround(dest.w + 2 * reach * k.x)));
    const int h = std::max(1, int(std::lround(dest.h + 2 * reach * k.y)));
    SDL_Texture* shape =
        Shape(w, h, k, radius, true, {kShadowColor.r, kShadowColor.g, kShadowColor.b, alpha});
    if (shape == nullptr) return;
    SDL_SetTextureAlphaMod(shape, fade);
    const SDL_FRect at{dest.x + (dest.w - w) / 2, dest.y + kShadowDrop * k.y + (dest.h - h) / 2,
                       float(w), float(h)};
    SDL_RenderCopyF(renderer_, shape, nullptr, &at);
}

void Renderer::DrawImage(Engine& engine, Object& object, const Affine& m, const SDL_FRect& dest,
                         float alpha) {
    const Image& image = *object.Get<Image>();
    const float sx = m.ScaleX(), sy = m.ScaleY();
    const Camera& cam = engine.camera();
    const double angle = -m.AngleDegrees();  // SDL turns clockwise on a y-down screen
    const Button* button = object.Get<Button>();
    const bool disabled = button && !button->IsInteractable();
    SDL_Color tint = Faded(image.color, alpha);
    if (disabled) tint = Disabled(tint);
    if (button && button->pressed()) tint = Pressed(tint);
    if (image.sprite.empty() && angle == 0) {
        // In the rectangle's own colour, the fade alone applied as it is copied.
        SDL_Color color = Faded(image.color, 1);
        if (disabled) color = Disabled(color);
        if (button && button->pressed()) color = Pressed(color);
        const auto fade = Uint8(std::lround(255 * std::clamp(alpha, 0.f, 1.f)));
        const Vec2 k{sx * cam.scale(), sy * cam.scale()};
        if (image.shadow) DrawUprightShadow(dest, k, image.cornerRadius, color.a, fade);
        DrawUprightRect(dest, k, image.cornerRadius, color, fade);
    } else if (image.sprite.empty()) {
        if (image.shadow) DrawShadow(engine, object, image.cornerRadius, tint.a / 255.f);
        DrawRect(engine, object, tint, image.cornerRadius);
    } else if (pictures_->Has(image.sprite)) {
        pictures_->Draw(image.sprite, dest, angle, m.Mirrored(), tint);
    } else {
        if (missingPictures_.insert(image.sprite).second)
            log_.Line("Picture not found: " + image.sprite);
        DrawRect(engine, object, SDL_Color{255, 0, 255, tint.a});
    }
}

SDL_Rect Renderer::DrawObject(Engine& engine, Object& object, float alpha) {
    const Affine m = object.WorldMatrix();
    const float sx = m.ScaleX(), sy = m.ScaleY();
    if (sx <= 0 || sy <= 0 || object.size.x <= 0 || object.size.y <= 0) return {};
    const Camera& cam = engine.camera();
    const Vec3 centre = cam.WorldToScreen(m.Apply({}));
    const float w = object.size.x * sx * cam.scale(), h = object.size.y * sy * cam.scale();
    const SDL_FRect dest{centre.x - w / 2, cam.outputHeight() - centre.y - h / 2, w, h};
    const double angle = -m.AngleDegrees();  // SDL turns clockwise on a y-down screen
    const Button* button = object.Get<Button>();
    const bool disabled = button && !button->IsInteractable();
    SDL_FRect reach{0, 0, 0, 0};  // what it draws on, before it is turned about its centre
    const SDL_FPoint pivot{dest.x + w / 2, dest.y + h / 2};

    if (const Image* image = object.Get<Image>();
        image && image->enabled && InView(dest, angle, kShadowReach * cam.scale() * sy)) {
        const float shadowX = image->shadow ? kShadowReach * sx * cam.scale() : 0,
                    shadowY = image->shadow ? kShadowReach * sy * cam.scale() : 0;
        reach = {dest.x - shadowX, dest.y - shadowY, w + 2 * shadowX, h + 2 * shadowY};
        if (!surveying_) DrawImage(engine, object, m, dest, alpha);
    }
    const Text* text = object.Get<Text>();
    if (!text || !text->enabled || text->text.empty() || !regular_)
        return Covered(reach, angle, pivot);
    const int px = std::max(1, static_cast<int>(std::lround(text->fontSize * sy * cam.scale())));
    const int wrap = text->wrap ? std::max(1, static_cast<int>(w)) : 0;
    SDL_Color c = Faded(text->color, alpha);
    if (disabled) c = Disabled(c);
    const TextKey key{text->text,
                      px,
                      text->bold,
                      wrap,
                      static_cast<int>(text->align),
                      Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b};
    CachedText* t = LayOut(key);
    SDL_FRect place{0, dest.y + (h - t->h) / 2, float(t->w), float(t->h)};
    switch (text->align) {
        case TextAlign::Left:
            place.x = dest.x;
            break;
        case TextAlign::Center:
            place.x = dest.x + (w - t->w) / 2;
            break;
        case TextAlign::Right:
            place.x = dest.x + w - t->w;
            break;
    }
    // Lines above and below the window (or the scroll view) are skipped; a turned label is drawn
    // whole.
    const bool upright = angle == 0;
    SDL_Rect view{0, 0, cam.outputWidth(), cam.outputHeight()};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &view);
    const float viewTop = float(view.y), viewBottom = float(view.y + view.h);
    for (Line& line : t->lines) {
        const float top = place.y + line.y;
        if (upright && (top + t->lineSkip < viewTop || top > viewBottom)) continue;
        if (!surveying_) MakeTextures(line, key);
        line.lastDrawn = frame_;
        for (const Run& run : line.runs) {
            const int x = line.x + run.x;
            const SDL_FRect to{place.x + (m.Mirrored() ? t->w - x - run.w : x), top + run.y,
                               float(run.w), float(run.h)};
            SDL_UnionFRect(&reach, &to, &reach);
            if (surveying_ || !run.texture) continue;
            // Emoji keep their own colours; greyed only on a button that cannot be pressed.
            const SDL_Color mod = run.emoji && disabled ? Disabled(kWhite) : kWhite;
            SDL_SetTextureColorMod(run.texture.get(), mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(run.texture.get(), c.a);
            const SDL_FPoint around{pivot.x - to.x, pivot.y - to.y};
            SDL_RenderCopyExF(renderer_, run.texture.get(), nullptr, &to, angle, &around,
                              m.Mirrored() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
    }
    return Covered(reach, angle, pivot);
}

Renderer::CachedText* Renderer::LayOut(const TextKey& key) {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = Font(key.bold);
        TTF_SetFontSize(font, key.pixelSize);
        CachedText made;
        made.lineSkip = TTF_FontLineSkip(font);
        for (const std::string& paragraph : Paragraphs(key.text)) {
            for (const std::string& text : Wrap(paragraph, key)) {
                Line& line = made.lines.emplace_back();
                line.runs = Runs(text, key, line.w);
                line.y = made.lineSkip * int(made.lines.size() - 1);
                made.w = std::max(made.w, line.w);
            }
        }
        for (Line& line : made.lines) {
            if (key.align == int(TextAlign::Center)) line.x = (made.w - line.w) / 2;
            if (key.align == int(TextAlign::Right)) line.x = made.w - line.w;
        }
        made.h = made.lineSkip * int(made.lines.size());
        it = texts_.emplace(key, std::move(made)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

// Breaks at spaces to keep within the wrap width; a word longer than the width alone is cut
// between characters.
std::vector<std::string> Renderer::Wrap(const std::string& paragraph, const TextKey& key) {
    if (key.wrapWidth <= 0) return {paragraph};
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < paragraph.size();) {
        const size_t wordStart = std::min(paragraph.find_first_not_of(' ', i), paragraph.size());
        const size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
        // The spaces before a word count only if it joins the line; at a break they are dropped
        // and the new line starts with the word.
        const std::string longer = line + paragraph.substr(i, wordEnd - i);
        if (line.empty() || Width(longer, key) <= key.wrapWidth) {
            line = longer;
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
        while (Width(line, key) > key.wrapWidth) {
            // At least one character is taken even if it is too wide, so each round shortens the
            // line and the loop ends at any wrap width.
            size_t fits = CodePointEnd(line, 0);
            for (size_t next = CodePointEnd(line, fits);
                 fits < line.size() && Width(line.substr(0, next), key) <= key.wrapWidth;
                 next = CodePointEnd(line, next))
                fits = next;
            if (fits >= line.size()) break;
            lines.push_back(line.substr(0, fits));
            line.erase(0, fits);
        }
        i = wordEnd;
    }
    // An empty paragraph also ends here and gives one empty line, which keeps the height of a
    // blank line.
    lines.push_back(std::move(line));
    return lines;
}

std::vector<Renderer::Run> Renderer::Runs(const std::string& line, const TextKey& key, int& width) {
    TTF_Font* font = Font(key.bold);
    const int tabStop = std::max(1, int(key.pixelSize * kTabStopEms));
    std::vector<Run> runs;
    width = 0;
    bool open = false;  // the last run still takes characters
    auto close = [&] {
        if (!open) return;
        open = false;
        Run& run = runs.back();
        run.x = width;
        if (run.emoji) {
            // One text size tall, standing on the baseline as Andika's letters do.
            const double scale = double(key.pixelSize) / TTF_FontHeight(emoji_.get());
            TTF_SizeUTF8(emoji_.get(), run.text.c_str(), &run.w, &run.h);
            run.w = int(std::lround(run.w * scale));
            run.h = int(std::lround(run.h * scale));
            run.y = TTF_FontAscent(font) - int(std::lround(run.h * 0.9));  // a tenth below
        } else {
            TTF_SizeUTF8(font, run.text.c_str(), &run.w, &run.h);
        }
        width += run.w;
    };
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\t') {
            close();
            width = (width / tabStop + 1) * tabStop;  // a tab is room to the next stop
            ++i;
            continue;
        }
        const size_t start = i;
        const char32_t codePoint = NextCodePoint(line, i);
        // Joiners and variation selectors stay with the character they follow.
        const bool joins = codePoint == 0x200D || codePoint == 0xFE0E || codePoint == 0xFE0F;
        const bool emoji = joins && open ? runs.back().emoji : FromEmojiFont(font, codePoint);
        if (open && runs.back().emoji != emoji) close();
        if (!open) {
            runs.emplace_back().emoji = emoji;
            open = true;
        }
        runs.back().text.append(line, start, i - start);
    }
    close();
    return runs;
}

bool Renderer::FromEmojiFont(TTF_Font* font, char32_t codePoint) {
    if (TTF_GlyphIsProvided32(font, codePoint)) return false;
    if (!emojiTried_) {
        emojiTried_ = true;
        emoji_.reset(TTF_OpenFont(kFontEmoji, kEmojiSize));
        if (!emoji_) log_.Line(std::string("Font not found: ") + kFontEmoji);
    }
    return emoji_ && TTF_GlyphIsProvided32(emoji_.get(), codePoint);
}

// Measures through Runs, so that wrapping decides by the same widths the drawing uses, tabs and
// scaled emoji included.
int Renderer::Width(const std::string& line, const TextKey& key) {
    int width = 0;
    Runs(line, key, width);
    return width;
}

void Renderer::MakeTextures(Line& line, const TextKey& key) {
    TTF_Font* font = Font(key.bold);
    TTF_SetFontSize(font, key.pixelSize);
    for (Run& run : line.runs) {
        if (run.texture) continue;
        // In the text's colour, so that it is copied untinted; emoji keep their own colours.
        const SDL_Color color =
            run.emoji ? kWhite
                      : SDL_Color{Uint8(key.rgb >> 16), Uint8(key.rgb >> 8), Uint8(key.rgb), 255};
        const SurfacePtr surface(
            TTF_RenderUTF8_Blended(run.emoji ? emoji_.get() : font, run.text.c_str(), color));
        if (!surface) continue;
        run.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (run.emoji && run.texture)
            SDL_SetTextureScaleMode(run.texture.get(), SDL_ScaleModeLinear);
    }
}

void Renderer::FreeTextures(Line& line) {
    for (Run& run : line.runs) run.texture.reset();
}

void Renderer::SweepTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        CachedText& t = it->second;
        const bool unseen = frame_ - t.lastUsed >= kTextKeepFrames;
        // A text no longer used loses all its textures before its entry is erased, as the entry
        // holds only plain pointers. One still in use loses those of its long unseen lines and
        // keeps its layout.
        for (Line& line : t.lines)
            if (unseen || frame_ - line.lastDrawn >= kTextKeepFrames) FreeTextures(line);
        it = unseen ? texts_.erase(it) : std::next(it);
    }
}

size_t Renderer::textTextures() const {
    size_t count = 0;
    for (const auto& [key, t] : texts_)
        for (const Line& line : t.lines)
            count += std::count_if(line.runs.begin(), line.runs.end(),
                                   [](const Run& run) { return run.texture != nullptr; });
    return count;
}

bool Renderer::SavePng(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    const bool ok = shot &&
                    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0 &&
                    IMG_SavePNG(shot.get(), path.c_str()) == 0;
    if (!ok) log_.Line("Screenshot not written: " + path + ": " + SDL_GetError());
    return ok;
}

}  // namespace wr
