#include "engine/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/picture_catalogue.h"
#include "engine/ui.h"
#include "platform/log.h"

namespace wr {
namespace {

constexpr int64_t kTextKeepFrames = 600;  // a label unseen this long gives its texture back

SDL_Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(c.a * alpha, 0.f, 255.f))};
}

// Greyed and half see-through: a button that cannot be pressed.
SDL_Color Disabled(SDL_Color c) {
    return {static_cast<uint8_t>(c.r * 0.55f), static_cast<uint8_t>(c.g * 0.55f),
            static_cast<uint8_t>(c.b * 0.55f), static_cast<uint8_t>(c.a * 0.6f)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), log_(log), pictures_(std::make_unique<PictureCatalogue>(renderer)) {
    TTF_Init();  // counted: every renderer pairs it with TTF_Quit
    regular_ = TTF_OpenFont(kFontRegular, 48);
    bold_ = TTF_OpenFont(kFontBold, 48);
    if (!regular_) log_.Line(std::string("Font not found: ") + kFontRegular);
    if (!bold_) bold_ = regular_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    if (bold_ && bold_ != regular_) TTF_CloseFont(bold_);
    if (regular_) TTF_CloseFont(regular_);
    TTF_Quit();
}

void Renderer::Draw(Engine& engine) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    engine.camera().SetOutputSize(w, h);
    engine.input().SetScreenSize(w, h);

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(renderer_);
    const Camera& cam = engine.camera();
    const Vec3 corner =
        cam.WorldToScreen({-Camera::kDesignWidth / 2, Camera::kDesignHeight / 2, 0});
    const SDL_FRect canvas{corner.x, h - corner.y, Camera::kDesignWidth * cam.scale(),
                           Camera::kDesignHeight * cam.scale()};
    SDL_SetRenderDrawColor(renderer_, 18, 70, 120, 255);
    SDL_RenderFillRectF(renderer_, &canvas);

    DrawTree(engine, engine.screen().root(), 1);
    DrawTree(engine, engine.persistent().root(), 1);
    if (frame_ % kTextKeepFrames == 0) SweepTexts();
}

void Renderer::DrawTree(Engine& engine, Object& object, float alpha) {
    if (!object.activeSelf()) return;
    if (const CanvasGroup* group = object.Get<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0) return;
    if (object.parent()) DrawObject(engine, object, alpha);
    for (size_t i = 0; i < object.children().size(); ++i)
        DrawTree(engine, *object.children()[i], alpha);
}

void Renderer::DrawRect(Engine& engine, Object& object, SDL_Color color) {
    const Affine m = object.WorldMatrix();
    const Camera& cam = engine.camera();
    const float hw = object.size.x / 2, hh = object.size.y / 2;
    const Vec3 corners[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 s = cam.WorldToScreen(m.Apply(corners[i]));
        v[i] = {{s.x, cam.outputHeight() - s.y}, color, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Renderer::DrawObject(Engine& engine, Object& object, float alpha) {
    const Affine m = object.WorldMatrix();
    const float sx = m.ScaleX(), sy = m.ScaleY();
    if (sx <= 0 || sy <= 0 || object.size.x <= 0 || object.size.y <= 0) return;
    const Camera& cam = engine.camera();
    const Vec3 centre = cam.WorldToScreen(m.Apply({}));
    const float w = object.size.x * sx * cam.scale(), h = object.size.y * sy * cam.scale();
    const SDL_FRect dest{centre.x - w / 2, cam.outputHeight() - centre.y - h / 2, w, h};
    const double angle = -m.AngleDegrees();  // SDL turns clockwise on a y-down screen
    const Button* button = object.Get<Button>();
    const bool disabled = button && !button->IsInteractable();

    if (const Image* image = object.Get<Image>(); image && image->enabled) {
        SDL_Color tint = Faded(image->color, alpha);
        if (disabled) tint = Disabled(tint);
        if (image->sprite.empty()) {
            DrawRect(engine, object, tint);
        } else if (PictureCatalogue::Has(image->sprite)) {
            pictures_->Draw(image->sprite, dest, angle, m.Mirrored(), tint);
        } else {
            if (missingPictures_.insert(image->sprite).second)
                log_.Line("Picture not found: " + image->sprite);
            DrawRect(engine, object, SDL_Color{255, 0, 255, tint.a});
        }
    }
    const Text* text = object.Get<Text>();
    if (!text || !text->enabled || text->text.empty() || !regular_) return;
    const int px = std::max(1, static_cast<int>(std::lround(text->fontSize * sy * cam.scale())));
    const int wrap = text->wrap ? std::max(1, static_cast<int>(w)) : 0;
    CachedText* t = RenderText({text->text, px, text->bold, wrap, static_cast<int>(text->align)});
    if (!t) return;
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
    SDL_Color c = Faded(text->color, alpha);
    if (disabled) c = Disabled(c);
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    const SDL_FPoint pivot{dest.x + w / 2 - place.x, dest.y + h / 2 - place.y};
    SDL_RenderCopyExF(renderer_, t->texture, nullptr, &place, angle, &pivot,
                      m.Mirrored() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

Renderer::CachedText* Renderer::RenderText(const TextKey& key) {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = key.bold ? bold_ : regular_;
        TTF_SetFontSize(font, key.pixelSize);
        TTF_SetFontWrappedAlign(font, key.align == int(TextAlign::Left) ? TTF_WRAPPED_ALIGN_LEFT
                                      : key.align == int(TextAlign::Right)
                                          ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
        // White, so the colour and opacity can be set per draw without a new texture.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                           static_cast<Uint32>(key.wrapWidth));
        if (!surface) return nullptr;
        CachedText made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                        0};
        SDL_FreeSurface(surface);
        if (!made.texture) return nullptr;
        it = texts_.emplace(key, made).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void Renderer::SweepTexts() {
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed < kTextKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

bool Renderer::SavePng(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) log_.Line("Screenshot not written: " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace wr
