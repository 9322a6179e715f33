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
//   wait-for-screen NAME [SECONDS] | wait-for-sound ID [SECONDS]
// X and Y are design-canvas points (origin at the centre, y up); the commands are the Driver's
// steps. `random` queues the whole numbers that the game's next random draws return. A press on
// a named object (tap, tap-text, hold, drag, drag-onto, drag-text) fails when the object is
// hidden, scrolled out of its view or covered at its centre. `expect-sound` holds when the clip
// ID was played since the previous check of sounds; `expect-no-voice-overlap` holds when no two
// voice clips played so far have sounded together; the wait-for commands run frames until the
// screen is shown or the clip played, for at most SECONDS (Driver::kWaitSeconds when left out).
// Stops at the first command that fails, printing its line to `errors`. Ends, as the window
// does, when the game asks to quit, with "Quit requested" on the log. Returns 0 when every
// command held, else 1.
int RunScript(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace wr
