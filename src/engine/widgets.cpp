/*
 * Builds the controls that screens share out of plain objects: each builder creates an object on
 * the screen, places and sizes it, and adds the components it needs. BigButton does most of the
 * work; CornerButton fixes the place and size before handing over to it, and RepeatButton goes
 * through CornerButton. Child parts take their names from the definition's name plus a suffix.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace wr::widgets {
namespace {

constexpr float kCornerShare = 0.2f;  // a button's corners: this much of its shorter side

}  // namespace

Vec2 AtCorner(Corner corner, int step, Vec2 size) {
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // Worked out for the right side and negated for the left. At size 160, step 0 stands 40 + 80 =
    // 120 in from the edge, and each further step adds 160 + 20 = 180.
    const float x =
        Camera::kDesignWidth / 2 - kCornerMargin - size.x / 2 - step * (size.x + kCornerMargin / 2);
    const float y = Camera::kDesignHeight / 2 - kCornerMargin - size.y / 2;
    return {left ? -x : x, top ? y : -y};
}

Vec2 Grid::At(int i) const {
    const int column = i % columns, row = i / columns;
    const Vec2 step = cell + gap;
    // Offsets are counted from the middle: two columns of 150 with a gap of 20 stand at -85 and
    // +85. Rows are subtracted because y grows upwards. `columns` must not be 0, as the index is
    // divided by it.
    return {center.x + (column - (columns - 1) / 2.f) * step.x,
            center.y - (row - (rows - 1) / 2.f) * step.y};
}

Object& BigButton(Screen& screen, ButtonDef def) {
    // Checked before anything is created, so a refused button leaves no object behind on the
    // screen.
    if (def.size.x < kMinTouch || def.size.y < kMinTouch)
        throw std::invalid_argument("Button " + def.name + " is smaller than a fingertip");
    Object& button = screen.Create(def.name, def.parent);
    button.localPosition = {def.at.x, def.at.y, 0};
    button.size = def.size;
    const Vec2 size = def.size;
    const bool fills = def.color.a == 0 && !def.picture.empty() && def.word.empty();
    // A clear button is its picture, drawn in the picture's own colours.
    Image& face = button.Add<Image>(fills ? def.picture : "", fills ? kWhite : def.color);
    if (!fills && def.color.a > 0) {
        face.cornerRadius = std::min(size.x, size.y) * kCornerShare;
        face.shadow = true;
    }
    Button& press = button.Add<Button>();
    press.onClick = std::move(def.onClick);
    press.clickClip = std::move(def.sound);
    // Tall buttons stack the picture over the word; wide ones put it at the left end.
    const bool stacked = !def.picture.empty() && !def.word.empty() && size.x < 2 * size.y;
    if (!def.picture.empty() && !fills) {
        Object& picture = screen.Create(def.name + "Icon", &button);
        float side = std::min(size.x, size.y) * 0.75f, x = 0, y = 0;
        if (stacked) {
            // Picture and word must not overlap: at height 200 the picture spans -14 to 86 and the
            // word's rectangle below spans -96 to -24.
            side = size.y * 0.5f, y = size.y * 0.18f;
        } else if (!def.word.empty()) {
            // Centres the picture half a height in from the left end: on a 500 by 200 button it
            // stands at -150 and spans -225 to -75.
            x = -size.x / 2 + size.y / 2;
        }
        picture.localPosition = {x, y, 0};
        picture.size = {side, side};
        picture.Add<Image>(def.picture);
    }
    if (!def.word.empty()) {
        Object& label = screen.Create(def.name + "Text", &button);
        const float left = def.picture.empty() || stacked ? 0 : size.y * 0.9f;
        const float height = stacked ? size.y * 0.36f : size.y;
        label.localPosition = {left / 2, stacked ? -size.y * 0.3f : 0, 0};
        // The width left beside the picture, less 15 at each end. On that 500 by 200 button the
        // label is 290 wide and centred at 90, so it starts at -55, clear of the picture.
        label.size = {size.x - left - 30, height};
        // One line: a word broken in two is hard to read for a beginner.
        const float fits =
            label.size.x / (0.6f * float(std::max<size_t>(CodePointCount(def.word), 1)));
        // `fits` takes a character as 0.6 of the font size wide. Eight characters on a 400 by 150
        // button without a picture have 370 units, so 370 / 4.8 gives about 77, below the 90 that
        // the height allows. A size set in the definition skips all these limits.
        const float fontSize =
            def.fontSize > 0 ? def.fontSize : std::min({height * 0.6f, 90.f, fits});
        // Moves the word out, so everything that reads it has to come before this.
        Text& text = label.Add<Text>(std::move(def.word), fontSize, kInk);
        text.bold = true;
        text.wrap = false;
    }
    return button;
}

Object& CornerButton(Screen& screen, ButtonDef def, Corner corner, int step) {
    // Replaces whatever place, size and word the caller set.
    def.at = AtCorner(corner, step);
    def.size = kCornerButtonSize;
    def.word.clear();
    return BigButton(screen, std::move(def));
}

Object& RepeatButton(Screen& screen, std::function<void()> speak) {
    return CornerButton(screen,
                        {.name = "RepeatDirections",
                         .color = kSand,
                         .picture = "IconSpeaker",
                         .onClick = std::move(speak)},
                        Corner::TopLeft, 1);
}

Object& Label(Screen& screen, LabelDef def) {
    Object& label = screen.Create(def.name, def.parent);
    label.localPosition = {def.at.x, def.at.y, 0};
    label.size = def.size;
    // The default banner has alpha 0, so a plain label gets no Image at all.
    if (def.banner.a > 0)
        label.Add<Image>("", def.banner).cornerRadius = std::min(def.size.x, def.size.y) * 0.3f;
    Text& text = label.Add<Text>(std::move(def.text), def.fontSize, def.color);
    text.bold = def.bold;
    text.align = def.align;
    return label;
}

PanelParts Panel(Screen& screen, const PanelDef& def) {
    Object& panel = screen.Create(def.name, def.parent);
    panel.size = {Camera::kDesignWidth, Camera::kDesignHeight};
    panel.Add<Image>("", Color{10, 20, 40, 170});
    // The group sits on the outer object, so hiding it scales the backdrop and the card away
    // together. Panel does not call Hide itself; a caller that wants it closed at first must.
    panel.Add<CanvasGroup>();
    Object& card = screen.Create(def.name + "Card", &panel);
    card.size = def.cardSize;
    Image& face = card.Add<Image>("", def.card);
    face.cornerRadius = 48;
    face.shadow = true;
    return {panel, card};
}

Object& Background(Screen& screen, std::string_view picture) {
    Object& background = screen.Create("Background");
    background.size = {Camera::kDesignWidth, Camera::kDesignHeight};
    // Image keeps its own string, so the view passed in need only last for this call.
    background.Add<Image>(std::string(picture));
    return background;
}

}  // namespace wr::widgets
