#pragma once
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace wr {

class Driver;

// One command of a script: its name, its usage as the engine README's table gives it (X and Y
// are design-canvas points, origin at the centre, y up), and what runs it on the rest of the
// line. An empty result means it held; otherwise it says what went wrong. A step the driver
// cannot do throws DriverError.
struct ScriptStep {
    Driver& driver;
    std::istringstream& in;  // the words after the command's name
    bool quit = false;       // set by a command that ends the script
};
struct ScriptCommand {
    std::string_view name;
    std::string_view usage;
    std::string (*run)(ScriptStep&);
};
extern const std::span<const ScriptCommand> kScriptCommands;

// Runs a line-based input script, one command of kScriptCommands a line ('#' starts a comment).
// A press on a named object (tap, tap-text, hold, drag, drag-onto, drag-text) fails when the
// object is hidden, scrolled out of its view or covered at its centre. `expect-sound` holds
// when the clip ID was played since the previous check of sounds; `expect-no-voice-overlap`
// holds when no two voice clips played so far have sounded together; the wait-for commands run
// frames until the screen is shown or the clip played, for at most SECONDS
// (Driver::kWaitSeconds when left out). Stops at the first command that fails, printing its line
// to `errors`. Ends, as the window does, when the game asks to quit, with "Quit requested" on
// the log. Returns 0 when every command held, else 1.
int RunScript(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace wr
