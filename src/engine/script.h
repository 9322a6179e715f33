#pragma once
#include <istream>
#include <ostream>

namespace wr {

class Driver;

// Runs a line-based input script, one command a line ('#' starts a comment):
//   wait SECONDS | frames N | tap NAME | tap-text TEXT | tap-at X Y | hold NAME SECONDS
//   drag NAME X Y | drag-onto NAME TARGET | drag-text TEXT TARGET | back | type TEXT
//   clock MINUTES | random N... | load NAME | screenshot PATH
//   expect-screen NAME | expect-text NAME TEXT | expect-sound ID | expect-no-voice-overlap | quit
// X and Y are design-canvas points (origin at the centre, y up). `random` queues the whole
// numbers that the game's next random draws return. `drag-onto` drags NAME onto where TARGET
// stands, following it as it moves; `drag-text` drags the first active, interactable object
// whose label reads TEXT. `load` loads a screen as a button would. `expect-sound` holds when the
// clip ID was played since the previous expect-sound; `expect-no-voice-overlap` holds when no two
// voice clips played so far have sounded together. Stops at the first command that fails,
// printing its line to `errors`. Ends, as the window does, when the game asks to quit, with
// "Quit requested" on the log. Returns 0 when every command held, else 1.
int RunScript(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace wr
