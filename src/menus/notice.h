#pragma once
// A short, friendly line at the top of the screen that goes away by itself: for the few things
// that go wrong where a child can see it, such as a save that could not be written.
#include <string_view>

#include "engine/screen.h"

namespace wr {

class Engine;
class GameManager;

inline constexpr double kNoticeSeconds = 4;
// Told to a parent at the start, who needs longer to read it.
inline constexpr double kLoadNoticeSeconds = 10;
inline constexpr std::string_view kSaveFailedNotice =
    "Your progress could not be saved just now. You can keep playing.";
inline constexpr std::string_view kUnreadableSaveNotice = "The saved games could not be read.";
inline constexpr std::string_view kMendedSaveNotice =
    "Part of the saved games was damaged and has been mended. The rest is as it was.";

// Shows `text` on the screen for `seconds` ("Notice"; a newer notice replaces it).
void ShowNotice(Screen& screen, std::string_view text, double seconds = kNoticeSeconds);

// From now on, every save that cannot be written shows the save notice on the screen on view,
// and is tried again every GameManager::kSaveRetrySeconds until one is written.
void ShowSaveFailures(GameManager& manager, Engine& engine);

}  // namespace wr
