#pragma once
// The look shared by the menu screens: a full-screen background, big buttons for a small finger,
// and labels in Andika.
#include <functional>
#include <string_view>

#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr::menu_ui {

inline constexpr Color kInk{34, 40, 64, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kSand{255, 214, 102, 255};
inline constexpr Color kCoral{255, 127, 102, 255};
inline constexpr Color kSea{40, 150, 200, 255};
inline constexpr Color kKelp{92, 190, 110, 255};
inline constexpr Color kCard{250, 248, 240, 255};

// The smallest side of anything a child taps, in design units (a fingertip on a phone).
inline constexpr float kMinTouch = 150;

// A picture covering the whole design canvas, drawn below everything else of the screen.
Object& Background(Screen& screen, std::string_view picture);

// A label: `text` in Andika inside a `size` rectangle at `position`.
Object& Label(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
              std::string_view text, float fontSize, Color color = kInk);
// The same in bold: titles, captions and names.
Object& BoldLabel(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
                  std::string_view text, float fontSize, Color color = kInk);

// A coloured button with an optional catalogue picture on its left and an optional word.
// Named after the operation it calls, so scripts and tests can tap it.
Object& BigButton(Screen& screen, Object* parent, std::string_view name, Vec2 position, Vec2 size,
                  Color color, std::string_view icon, std::string_view word,
                  std::function<void()> onClick);

// A pop-up panel filling the canvas, under `parent` (the screen's root when null): a dimmed
// backdrop that keeps taps from the screen below, and a card in its middle. The panel (with its
// CanvasGroup) is returned; the card is its child named `name` + "Card".
Object& Panel(Screen& screen, Object* parent, std::string_view name, Vec2 cardSize);

}  // namespace wr::menu_ui
