#pragma once
// What the selection screens ask (tools/voice/clips-activities.tsv); each game's own clips are
// in its row of kGames (activities/activities.h).
#include <array>
#include <string_view>

namespace wr::clips {

inline constexpr std::string_view kSelectFirstGame = "voice/select-first-game";
inline constexpr std::string_view kSelectSecondGame = "voice/select-second-game";
inline constexpr std::string_view kSandSpelling = "voice/sand-spelling";
inline constexpr std::string_view kSelectThirdGame = "voice/select-third-game";

inline constexpr std::array kSelectionClips{kSelectFirstGame, kSelectSecondGame, kSandSpelling,
                                            kSelectThirdGame};

}  // namespace wr::clips
