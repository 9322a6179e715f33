#pragma once
#include <istream>
#include <ostream>

namespace wr {

class Driver;

// Runs a line-based input script, one command a line ('#' starts a comment):
//   wait SECONDS | frames N | tap NAME | tap-text TEXT | tap-at X Y | hold NAME SECONDS
//   drag NAME X Y | back | type TEXT | clock MINUTES | random N... | screenshot PATH
//   expect-screen NAME | expect-text NAME TEXT | quit
// X and Y are design-canvas points (origin at the centre, y up). `random` queues the whole
// numbers that the game's next random draws return. Stops at the first command that fails,
// printing its line to `errors`. Returns 0 when every command held, else 1.
int RunScript(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace wr
