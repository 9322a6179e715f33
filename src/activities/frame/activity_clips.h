#pragma once
// The ids of the activity screens' own voice clips (tools/voice/clips-activities.tsv).
#include <array>
#include <string_view>

namespace wr::clips {

inline constexpr std::string_view kSelectFirstGame = "voice/select-first-game";
inline constexpr std::string_view kSelectSecondGame = "voice/select-second-game";
inline constexpr std::string_view kSandSpelling = "voice/sand-spelling";
inline constexpr std::string_view kSelectThirdGame = "voice/select-third-game";
// Each game's name, said as its button is pressed.
inline constexpr std::string_view kGameFlashCards = "voice/game-flash-cards";
inline constexpr std::string_view kGameMatchingShells = "voice/game-matching-shells";
inline constexpr std::string_view kGameMermaid = "voice/game-mermaid";
inline constexpr std::string_view kGameSandSpelling = "voice/game-sand-spelling";
inline constexpr std::string_view kGameTreasureChest = "voice/game-treasure-chest";
inline constexpr std::string_view kGameHidingCrab = "voice/game-hiding-crab";

inline constexpr std::array<std::string_view, 10> kActivityClips{
    kSelectFirstGame,    kSelectSecondGame, kSandSpelling,     kSelectThirdGame,   kGameFlashCards,
    kGameMatchingShells, kGameMermaid,      kGameSandSpelling, kGameTreasureChest, kGameHidingCrab};

}  // namespace wr::clips
