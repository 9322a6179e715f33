#pragma once
// The menus' spoken lines (tools/voice/clips-menus.tsv), so a child who cannot read yet gets
// through every screen by ear.
#include <array>
#include <string_view>

#include "screens/screen_clips.h"

namespace wr::menu_clips {

inline constexpr std::string_view kWelcome = "voice/menu-welcome";
using screen_clips::kStopQuestion;
inline constexpr std::string_view kGotACoin = "voice/menu-got-a-coin";
inline constexpr std::string_view kTreasure = "voice/menu-treasure";
using screen_clips::kForGrownUps;
inline constexpr std::string_view kComingSoon = "voice/menu-coming-soon";
// The player's home screen's directions, on arrival and on its Repeat button.
inline constexpr std::string_view kTapPlay = "voice/menu-tap-play";
// OK on the naming screen with nothing typed.
inline constexpr std::string_view kTypeYourNameFirst = "voice/menu-type-your-name-first";
// The words of the player's home screen buttons.
inline constexpr std::string_view kPlay = "voice/menu-play";
inline constexpr std::string_view kMyFish = "voice/menu-my-fish";
inline constexpr std::string_view kPrizes = "voice/menu-prizes";
inline constexpr std::string_view kPlayers = "voice/menu-players";
inline constexpr std::string_view kParents = "voice/menu-parents";
inline constexpr std::string_view kStop = "voice/menu-stop";
// The rest screen, when the daily play limit is reached.
inline constexpr std::string_view kTimeToRest = "voice/menu-time-to-rest";
// The portal's progress page: its button and first-start hint, and the words of its controls.
inline constexpr std::string_view kProgress = "voice/menu-progress";
inline constexpr std::string_view kProgressHint = "voice/menu-progress-hint";
inline constexpr std::array<std::string_view, 5> kDailyLimits = {
    "voice/menu-off", "voice/menu-15-minutes", "voice/menu-30-minutes", "voice/menu-45-minutes",
    "voice/menu-60-minutes"};
inline constexpr std::string_view kSound = "voice/menu-sound";
// Off, low, medium and full.
inline constexpr std::array<std::string_view, 4> kVolumes = {
    "voice/menu-off", "voice/menu-low", "voice/menu-medium", "voice/menu-full"};

// Every one, for the test that checks the asset folder.
inline constexpr std::array kAll{
    kWelcome,        kStopQuestion,   kGotACoin,       kTreasure,
    kForGrownUps,    kComingSoon,     kTapPlay,        kTypeYourNameFirst,
    kPlay,           kMyFish,         kPrizes,         kPlayers,
    kParents,        kStop,           kTimeToRest,     kProgress,
    kProgressHint,   kDailyLimits[0], kDailyLimits[1], kDailyLimits[2],
    kDailyLimits[3], kDailyLimits[4], kSound,          kVolumes[1],
    kVolumes[2],     kVolumes[3]};

}  // namespace wr::menu_clips
