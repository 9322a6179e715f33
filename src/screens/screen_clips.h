#pragma once
// What the parts every screen shares say (tools/voice/clips-menus.tsv): the stop question of the
// Back key's pop-up, and the parental gate's call for a grown-up.
#include <string_view>

namespace wr::screen_clips {

inline constexpr std::string_view kStopQuestion = "voice/menu-stop-question";
inline constexpr std::string_view kForGrownUps = "voice/menu-for-grown-ups";

}  // namespace wr::screen_clips
