#pragma once
// The game's pages in the two app stores, opened by the main menu's rate-us button. Set these
// when the game is published: the App Store assigns its numeric id at that time.
#include <string_view>

#include "platform/system.h"

namespace wr::store_links {

inline constexpr std::string_view kAndroid =
    "https://play.google.com/store/apps/details?id=org.wordreef.game";
inline constexpr std::string_view kIPhone = "https://apps.apple.com/app/word-reef/id0000000000";

// The store page that a device can open; empty on one without an app store.
constexpr std::string_view ForDevice(DevicePlatform device) {
    return device == DevicePlatform::Android  ? kAndroid
           : device == DevicePlatform::IPhone ? kIPhone
                                              : std::string_view();
}

}  // namespace wr::store_links
