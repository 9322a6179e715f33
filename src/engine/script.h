#pragma once
#include <istream>
#include <ostream>

namespace wr {

class Driver;

// Runs a line-based input script, one command a line ('#' starts a comment):
//   wait SECONDS | frames N | tap NAME | tap-at X Y | drag NAME X Y | back | type TEXT
//   clock MINUTES | screenshot PATH | expect-screen NAME | expect-text NAME TEXT | quit
// X and Y are design-canvas points (origin at the centre, y up). Stops at the first command that
// fails, printing its line to `errors`. Returns 0 when every command held, else 1.
int RunScript(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace wr
