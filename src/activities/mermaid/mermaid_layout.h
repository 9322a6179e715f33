#pragma once
// The layout of a mermaid screen for a word of n characters: the necklace with one place a
// character, and the loose pearls, each in an area of its own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/screen.h"

namespace wr {

struct PearlArea {
    int minX, maxX, minY, maxY;  // [min, max), design units
};

struct NecklaceLayout {
    static constexpr float kPearlSize = 130;  // across: big enough for a small finger
    static constexpr int kFillers = 3;        // loose pearls beyond the word's characters
    // Loose pearls may not stay above this line: the necklace, the mermaid and the buttons.
    static constexpr float kDeathZoneBottom = -20;

    std::vector<Vec2> places;      // the necklace's places, in the word's order
    std::vector<PearlArea> areas;  // one for each loose pearl
};

// A necklace of `characters` places hanging in an arc, and `characters` + kFillers pearl
// areas below it, spaced so that pearls in different areas never touch.
NecklaceLayout LayOutNecklace(int characters);

// The mermaid screen for a word: one a number of characters (letters, apostrophe and blank),
// "Mermaid1" to "Mermaid9" and "Mermaid11"; "FlashCardQuiz" for a length with none.
std::string MermaidScreenFor(std::string_view word);

// Starts the mermaid's run of the five words at the first; its screen.
std::string OpenMermaid();

// "Mermaid1" to "Mermaid9" and "Mermaid11".
void RegisterMermaidScreens(ScreenRegistry& registry);

}  // namespace wr
