#pragma once
// The table of games: every game a selection screen offers, the screens it opens and the clips
// it speaks. The selection screens lay out their buttons from it, the game registers its screens
// through it, and the asset tests check its clips.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/screen.h"

namespace wr {

struct ActivityRow;

// One game, as its selection screen offers it: a big picture button with a short word under it,
// which says the game's name as it goes down and then opens the game's screen.
struct Game {
    std::string_view selection;    // the selection screen that offers it
    std::string_view button;       // the button's object name, as scripts and tests tap it
    Color color;                   // the button's
    std::string_view picture;      // the button's picture
    std::string_view beside = {};  // a small second picture on the button, if any
    std::string_view word;         // the short word under the picture
    std::string_view nameClip;     // the game's name, said as the button goes down
    std::string_view screen = {};  // the screen the button opens
    // Or, for a game of several screens, what chooses the one to open as the button goes down
    // (the mermaid's, by the visit's first word).
    std::string (*chooseScreen)() = nullptr;
    void (*registerScreens)(ScreenRegistry&);
    const ActivityRow* frame = nullptr;  // the activity's values; none for an interim screen
    std::span<const std::string_view> moreClips = {};  // what else its screens say
};

// Every game, in the order of its selection screen's buttons.
extern const std::span<const Game> kGames;

// The selection screens and every game's screens.
void RegisterActivityScreens(ScreenRegistry& registry);

// Every clip the selection screens and the games speak, for the tests of the asset folder.
std::vector<std::string_view> ActivityClipIds();

}  // namespace wr
