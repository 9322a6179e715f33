#pragma once
// The game's shared look, for every screen folder: buttons for a small finger, labels in Andika,
// pop-up panels, and where they stand (the canvas's corners, grids of cells). Each is made from
// one definition struct with named fields: set only what differs from the defaults.
#include <functional>
#include <string>
#include <string_view>

#include "engine/clips.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr::widgets {

inline constexpr Color kInk{34, 40, 64, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kSand{255, 214, 102, 255};
inline constexpr Color kCoral{255, 127, 102, 255};
inline constexpr Color kSea{40, 150, 200, 255};
inline constexpr Color kKelp{92, 190, 110, 255};
inline constexpr Color kCard{250, 248, 240, 255};
inline constexpr Color kClear{255, 255, 255, 0};

// The smallest side of anything a child taps, in design units (a fingertip on a phone).
inline constexpr float kMinTouch = 150;

// The corners of the design canvas. The buttons that lead away stand there, at one size on
// every screen: the house (the child's home screen) and back at the top left, the main menu's
// shell and the quit door beside them, information at the top right.
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
inline constexpr Vec2 kCornerButtonSize{160, 160};
// The pictures of the ways out, each meaning one thing on every screen: "IconHome" the child's
// home screen, "IconBack" the screen before, this one the main menu.
inline constexpr std::string_view kMainMenuPicture = "IconMainMenu";
inline constexpr float kCornerMargin = 40;  // from the canvas's edges, design units

// The centre of a thing of `size` in `corner`, `step` places along the top or bottom edge
// towards the middle (a second corner button stands beside the first).
Vec2 AtCorner(Corner corner, int step = 0, Vec2 size = kCornerButtonSize);

// Rows and columns of equal cells around a centre, filled row by row from the top left.
struct Grid {
    Vec2 center{};  // the middle of the whole grid, in the parent
    int columns = 1;
    int rows = 1;
    Vec2 cell{kMinTouch, kMinTouch};  // one cell's size
    Vec2 gap{20, 20};                 // between neighbouring cells

    // The centre of cell `i`.
    Vec2 At(int i) const;
};

struct ButtonDef {
    std::string name{};               // after the operation it calls; scripts and tests tap it
    Object* parent = nullptr;         // the screen's root when null
    Vec2 at{};                        // centre in the parent, design units
    Vec2 size{kMinTouch, kMinTouch};  // at least kMinTouch each way
    Color color = kCard;              // the face; kClear leaves only the picture
    // A catalogue picture: left of the word on a wide button, above it on a tall one, alone in
    // the middle, or filling a clear button.
    std::string picture{};
    std::string word{};
    float fontSize = 0;                              // 0: the largest that keeps one line, up to 90
    std::string sound = std::string(clips::kClick);  // a voice clip makes it say its word
    std::function<void()> onClick{};
};

// A button; its parts are named after it: NAME + "Icon", NAME + "Text". Throws
// std::invalid_argument for one smaller than kMinTouch, so a screen cannot ship it.
Object& BigButton(Screen& screen, ButtonDef def);

// A button in a corner (AtCorner) at the corner buttons' size, with a picture and no word.
Object& CornerButton(Screen& screen, ButtonDef def, Corner corner, int step = 0);

// The speaker beside the way out at the top left, in one place on every screen where a child
// acts: a child who cannot read taps it to hear what to do again. `speak` says the screen's
// directions (and, in an activity, the current word).
Object& RepeatButton(Screen& screen, std::function<void()> speak);

struct LabelDef {
    std::string name{};
    Object* parent = nullptr;
    Vec2 at{};
    Vec2 size{};  // the rectangle the text stays in (it wraps at its width)
    std::string text{};
    float fontSize = 56;
    Color color = kInk;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    // A rounded band behind the text, for words on a busy or light picture; none when clear.
    Color banner = kClear;
};

Object& Label(Screen& screen, LabelDef def);

// A title on the sea: bold white on a dark band, readable on every background.
inline constexpr Color kTitleBanner{10, 30, 60, 170};

struct PanelDef {
    std::string name{};
    Object* parent = nullptr;  // the screen's root when null
    Vec2 cardSize{1200, 700};
    Color card = kCard;
};

struct PanelParts {
    Object& panel;  // fills the canvas, holds the CanvasGroup; shown and hidden as a whole
    Object& card;   // the card in its middle, named NAME + "Card"; lay the contents on it
};

// A pop-up panel: a dimmed backdrop that keeps taps from the screen below, and a card.
PanelParts Panel(Screen& screen, const PanelDef& def);

// A picture covering the whole design canvas, drawn below everything else of the screen.
Object& Background(Screen& screen, std::string_view picture);

}  // namespace wr::widgets
