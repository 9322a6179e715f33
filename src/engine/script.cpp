/*
 * Turns lines of text into driver steps, one at a time, until one fails or the run is told to end.
 * RunScript splits off the command word and Run parses the arguments from the same stream, so each
 * branch decides how blanks count. A failure comes back as Run's text, as a DriverError or from
 * the driver's ScriptFault after the step; all three end as one message and a result of 1.
 */
#include "engine/script.h"

#include <sstream>
#include <string>

#include "engine/driver.h"
#include "engine/engine.h"

namespace wr {
namespace {

// Skips the blanks before the argument but keeps those inside and after it, so a label of several
// words stays whole. Gives an empty string when nothing is left on the line.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

// The optional SECONDS of a wait-for-* command; false when something else follows the name.
bool Seconds(std::istringstream& in, double& seconds) {
    seconds = Driver::kWaitSeconds;
    // Reaching the end here means no number was given, and the default stands.
    if (in >> std::ws; in.eof()) return true;
    // The number must be the last thing on the line: "5" is taken, "5 x" and "-1" are refused.
    return in >> seconds && seconds >= 0 && (in >> std::ws).eof();
}

// Runs one command; an empty result means it held, otherwise it says what went wrong. A step the
// driver cannot do throws DriverError.
std::string Run(Driver& d, const std::string& command, std::istringstream& in, bool& quit) {
    if (command == "wait") {
        double s;
        if (!(in >> s) || s < 0) return "needs a number of seconds";
        d.Wait(s);
    } else if (command == "frames") {
        int n;
        if (!(in >> n) || n < 0) return "needs a number of frames";
        d.Frames(n);
    } else if (command == "tap") {
        d.Tap(Rest(in));
    } else if (command == "tap-text") {
        d.TapText(Rest(in));
    } else if (command == "hold") {
        std::string name;
        double seconds;
        if (!(in >> name >> seconds) || seconds < 0) return "needs NAME SECONDS";
        d.Hold(name, seconds);
    } else if (command == "random") {
        int value;
        bool any = false;
        // Numbers are queued as they are read, so "random 3 1 x" has already queued 3 and 1 when
        // it fails. Only the end of the line, not a word that is no number, counts as a proper
        // finish.
        while (in >> value) {
            d.QueueRandom(value);
            any = true;
        }
        if (!any || !in.eof()) return "needs whole numbers";
    } else if (command == "tap-at") {
        float x, y;
        if (!(in >> x >> y)) return "needs X Y";
        d.TapAt({x, y});
    } else if (command == "drag") {
        std::string name;
        float x, y;
        if (!(in >> name >> x >> y)) return "needs NAME X Y";
        d.Drag(name, {x, y});
    } else if (command == "drag-onto") {
        std::string name, target;
        if (!(in >> name >> target)) return "needs NAME TARGET";
        d.DragOnto(name, target);
    } else if (command == "drag-text") {
        // The last word is the target; the text before it may hold blanks.
        const std::string rest = Rest(in);
        // "drag-text Big red fish pond" splits at the last blank, index 12, into "Big red fish"
        // and "pond".
        const size_t blank = rest.find_last_of(' ');
        if (blank == std::string::npos) return "needs TEXT TARGET";
        d.DragTextOnto(rest.substr(0, blank), rest.substr(blank + 1));
    } else if (command == "load") {
        const std::string name = Rest(in);
        if (name.empty()) return "needs a screen name";
        d.Open(name);
    } else if (command == "expect-sound") {
        d.ExpectSound(Rest(in));
    } else if (command == "wait-for-sound" || command == "wait-for-screen") {
        std::string what;
        double seconds;
        if (!(in >> what) || !Seconds(in, seconds)) return "needs a name and at most SECONDS";
        if (command == "wait-for-sound")
            d.WaitForSound(what, seconds);
        else
            d.WaitForScreen(what, seconds);
    } else if (command == "expect-no-voice-overlap") {
        // The text returned here is itself the failure message, empty when the check holds.
        return VoiceOverlap(d.engine().audio().played());
    } else if (command == "back") {
        d.Back();
    } else if (command == "type") {
        d.Type(Rest(in));
    } else if (command == "clock") {
        double minutes;
        if (!(in >> minutes)) return "needs a number of minutes";
        d.MoveClock(minutes);
    } else if (command == "screenshot") {
        const std::string path = Rest(in);
        if (path.empty() || !d.Screenshot(path)) return "screenshot not written";
    } else if (command == "expect-screen") {
        const std::string name = Rest(in);
        if (d.engine().screenName() != name) return "the screen is " + d.engine().screenName();
    } else if (command == "expect-gone") {
        const std::string name = Rest(in);
        if (d.Find(name)) return name + " is still there";
    } else if (command == "expect-text") {
        std::string name;
        in >> name;
        // The name is a single word, while the wanted text runs to the end of the line and must
        // match exactly, case and inner blanks included.
        const std::string want = Rest(in);
        const auto got = d.TextOf(name);
        if (!got) return "no text named " + name;
        if (*got != want) return "the text is \"" + *got + "\"";
    } else if (command == "quit") {
        // Only sets the flag: RunScript still looks for a script fault before it stops, so a quit
        // line can fail too.
        quit = true;
    } else {
        return "unknown command";
    }
    return {};
}

}  // namespace

int RunScript(Driver& driver, std::istream& script, std::ostream& errors) {
    std::string line;
    // Blank lines and comments are counted as well, so the number in a failure message matches the
    // script as an editor shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        // Scripts with Windows line ends would otherwise carry the carriage return into the last
        // argument, and a text or screen name would not compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string command;
        // A '#' starts a comment only at the first word; later in a line it belongs to the
        // arguments.
        if (!(in >> command) || command[0] == '#') continue;
        bool quit = false;
        std::string failure;
        try {
            failure = Run(driver, command, in, quit);
        } catch (const DriverError& e) {
            failure = e.reason();
        }
        // Asked only when the step reported nothing itself, so the step's own reason is the one
        // printed.
        if (failure.empty()) failure = driver.ScriptFault();
        if (!failure.empty()) {
            errors << "Script line " << number << " failed: " << line << " (" << failure << ")\n";
            return 1;
        }
        // Checked after failures, so a step that fails while the game asks to quit still gives 1.
        // Otherwise the remaining lines are skipped and the result is 0.
        if (driver.QuitRequested()) {
            driver.engine().log().Line("Quit requested");
            break;
        }
        if (quit) break;
    }
    return 0;
}

}  // namespace wr
