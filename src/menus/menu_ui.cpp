#include "menus/menu_ui.h"

#include <string>

#include "engine/engine.h"

namespace wr::menu_ui {

Object& Background(Screen& screen, std::string_view picture) {
    Object& background = screen.Create("Background");
    background.size = {Camera::kDesignWidth, Camera::kDesignHeight};
    background.Add<Image>(std::string(picture));
    return background;
}

Object& Label(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
              std::string_view text, float fontSize, Color color) {
    Object& label = screen.Create(name, parent);
    label.localPosition = {position.x, position.y, 0};
    label.size = size;
    label.Add<Text>(std::string(text), fontSize, color);
    return label;
}

Object& BigButton(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
                  Color color, std::string_view icon, std::string_view word,
                  std::function<void()> onClick) {
    Object& button = screen.Create(name, parent);
    button.localPosition = {position.x, position.y, 0};
    button.size = size;
    button.Add<Image>("", color);
    button.Add<Button>().onClick = std::move(onClick);
    const float iconSide = std::min(size.y * 0.8f, size.x * 0.8f);
    if (!icon.empty()) {
        Object& picture = screen.Create(std::string(name) + "Icon", &button);
        // Alone, the picture sits in the middle; with a word, at the left end.
        const float x = word.empty() ? 0 : -size.x / 2 + size.y / 2;
        picture.localPosition = {x, 0, 0};
        picture.size = {iconSide, iconSide};
        picture.Add<Image>(std::string(icon));
    }
    if (!word.empty()) {
        Object& label = screen.Create(std::string(name) + "Text", &button);
        const float left = icon.empty() ? 0 : size.y * 0.9f;
        label.localPosition = {left / 2, 0, 0};
        label.size = {size.x - left - 30, size.y};
        Text& text = label.Add<Text>(std::string(word), std::min(size.y * 0.45f, 90.f), kInk);
        text.bold = true;
    }
    return button;
}

Object& Panel(Screen& screen, Object* parent, std::string_view name, Vec2 cardSize) {
    Object& panel = screen.Create(name, parent);
    panel.size = {Camera::kDesignWidth, Camera::kDesignHeight};
    panel.Add<Image>("", Color{10, 20, 40, 170});
    panel.Add<CanvasGroup>();
    Object& card = screen.Create(std::string(name) + "Card", &panel);
    card.size = cardSize;
    card.Add<Image>("", kCard);
    return panel;
}

}  // namespace wr::menu_ui
