/*
 * Builds the common pieces of the menu screens out of named screen objects. Each function creates
 * its object, places it by its centre in design units, adds the parts that draw it or take taps,
 * and returns a reference so the caller can go on adjusting it. BoldLabel starts from Label, while
 * BigButton and Panel derive the names of their child objects from their own.
 */
#include "menus/menu_ui.h"

#include <algorithm>
#include <string>

#include "engine/clips.h"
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

Object& BoldLabel(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
                  std::string_view text, float fontSize, Color color) {
    Object& label = Label(screen, parent, name, position, size, text, fontSize, color);
    // Label has just added the Text, so Get finds it here.
    label.Get<Text>()->bold = true;
    return label;
}

Object& BigButton(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
                  Color color, std::string_view icon, std::string_view word,
                  std::function<void()> onClick) {
    Object& button = screen.Create(name, parent);
    button.localPosition = {position.x, position.y, 0};
    button.size = size;
    button.Add<Image>("", color);
    Button& press = button.Add<Button>();
    press.onClick = std::move(onClick);
    press.clickClip = clips::kClick;
    // Tall buttons stack the picture over the word; wide ones put it at the left end.
    const bool stacked = !icon.empty() && !word.empty() && size.x < 2 * size.y;
    if (!icon.empty()) {
        Object& picture = screen.Create(std::string(name) + "Icon", &button);
        // A picture with no word takes three quarters of the shorter side. On a 200 by 150 button
        // with both, 200 < 300 means stacked: the side is 75 and the centre sits 27 above the
        // middle.
        float side = std::min(size.x, size.y) * 0.75f, x = 0, y = 0;
        if (stacked) {
            side = size.y * 0.5f, y = size.y * 0.18f;
        } else if (!word.empty()) {
            // Centres the picture in a square as high as the button at its left end: -225 on a 600
            // by 150 button.
            x = -size.x / 2 + size.y / 2;
        }
        picture.localPosition = {x, y, 0};
        picture.size = {side, side};
        picture.Add<Image>(std::string(icon));
    }
    if (!word.empty()) {
        Object& label = screen.Create(std::string(name) + "Text", &button);
        // On that 600 by 150 button left is 135, so the label is 435 wide and centred at 67.5. It
        // runs from -150 to 285, clear of the picture and 15 short of the right edge.
        const float left = icon.empty() || stacked ? 0 : size.y * 0.9f;
        const float height = stacked ? size.y * 0.36f : size.y;
        label.localPosition = {left / 2, stacked ? -size.y * 0.3f : 0, 0};
        label.size = {size.x - left - 30, height};
        // One line: a word broken in two is hard to read for a beginner.
        const float fits = label.size.x / (0.6f * float(std::max<size_t>(CodePointCount(word), 1)));
        // The width limit allows 0.6 of the font size per character: 12 characters in 435 units
        // give about 60, while 6 would give 120 and are held to 90.
        Text& text =
            label.Add<Text>(std::string(word), std::min({height * 0.6f, 90.f, fits}), kInk);
        text.bold = true;
        text.wrap = false;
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
