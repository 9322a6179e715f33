/*
 * Runs a test script against the driver line by line, from parsing the words to reporting the
 * first failure. RunScript takes the first word of a line, looks it up in a table and calls that
 * entry's function with a ScriptStep, whose stream then stands just after the command's name. Each
 * function parses its own arguments and either calls the driver or compares something the engine
 * reports. Failures arrive as a returned text, a thrown DriverError or a fault the driver holds
 * after the step, and RunScript turns all three into one error line and a result of 1.
 */
#include "engine/script.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/driver.h"
#include "engine/engine.h"

namespace wr {
namespace {

// Skips the blanks before the argument but keeps those inside and after it, so names and texts may
// hold spaces. With nothing left on the line the result is empty.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

// The optional SECONDS of a wait-for-* command; false when something else follows the name.
bool Seconds(std::istringstream& in, double& seconds) {
    // Set before parsing, so the default stands when the line ends after the name.
    seconds = Driver::kWaitSeconds;
    if (in >> std::ws; in.eof()) return true;
    // The number must also be the last thing on the line: "5" gives 5, while "5 x" and "-1" are
    // refused.
    return in >> seconds && seconds >= 0 && (in >> std::ws).eof();
}

using Step = ScriptStep;

// A driver's step on the rest of the line; a fault throws.
template <void (Driver::*step)(std::string_view)>
std::string OnRest(Step& s) {
    (s.driver.*step)(Rest(s.in));
    return {};
}

std::string Wait(Step& s) {
    double seconds;
    if (!(s.in >> seconds) || seconds < 0) return "needs a number of seconds";
    s.driver.Wait(seconds);
    return {};
}

std::string Frames(Step& s) {
    int n;
    if (!(s.in >> n) || n < 0) return "needs a number of frames";
    s.driver.Frames(n);
    return {};
}

std::string TapAt(Step& s) {
    float x, y;
    if (!(s.in >> x >> y)) return "needs X Y";
    s.driver.TapAt({x, y});
    return {};
}

std::string Hold(Step& s) {
    std::string name;
    double seconds;
    if (!(s.in >> name >> seconds) || seconds < 0) return "needs NAME SECONDS";
    s.driver.Hold(name, seconds);
    return {};
}

std::string Drag(Step& s) {
    std::string name;
    float x, y;
    if (!(s.in >> name >> x >> y)) return "needs NAME X Y";
    s.driver.Drag(name, {x, y});
    return {};
}

std::string DragOnto(Step& s) {
    std::string name, target;
    if (!(s.in >> name >> target)) return "needs NAME TARGET";
    s.driver.DragOnto(name, target);
    return {};
}

std::string DragText(Step& s) {
    // The last word is the target; the text before it may hold blanks.
    const std::string rest = Rest(s.in);
    // Splits at the last space: "red fish bowl" drags the text "red fish" onto "bowl". A single
    // word has no space and is refused.
    const size_t blank = rest.find_last_of(' ');
    if (blank == std::string::npos) return "needs TEXT TARGET";
    s.driver.DragTextOnto(rest.substr(0, blank), rest.substr(blank + 1));
    return {};
}

// Shared by the wait-for commands, which differ only in the driver method passed in. The name is a
// single word, since whatever follows it must parse as seconds.
std::string WaitFor(Step& s, void (Driver::*wait)(std::string_view, double)) {
    std::string what;
    double seconds;
    if (!(s.in >> what) || !Seconds(s.in, seconds)) return "needs a name and at most SECONDS";
    (s.driver.*wait)(what, seconds);
    return {};
}

std::string ExpectText(Step& s) {
    std::string name;
    s.in >> name;
    // Empty when only a name is given, so the command then expects an empty text.
    const std::string want = Rest(s.in);
    const auto got = s.driver.TextOf(name);
    if (!got) return "no text named " + name;
    if (*got != want) return "the text is \"" + *got + "\"";
    return {};
}

std::string Load(Step& s) {
    const std::string name = Rest(s.in);
    if (name.empty()) return "needs a screen name";
    s.driver.Open(name);
    return {};
}

std::string Clock(Step& s) {
    double minutes;
    if (!(s.in >> minutes)) return "needs a number of minutes";
    s.driver.MoveClock(minutes);
    return {};
}

std::string Random(Step& s) {
    int value;
    bool any = false;
    while (s.in >> value) {
        s.driver.QueueRandom(value);
        any = true;
    }
    // The loop ends at the first word that is no number, and only the end of the line counts as
    // success. "random 3 1 z" fails, though 3 and 1 have been queued by then.
    if (!any || !s.in.eof()) return "needs whole numbers";
    return {};
}

std::string Screenshot(Step& s) {
    const std::string path = Rest(s.in);
    if (path.empty() || !s.driver.Screenshot(path)) return "screenshot not written";
    return {};
}

// In the order of the engine README's table, which a test holds to this one.
const ScriptCommand kCommands[]{
    {"tap", "tap NAME", OnRest<&Driver::Tap>},
    {"tap-text", "tap-text TEXT", OnRest<&Driver::TapText>},
    {"tap-at", "tap-at X Y", TapAt},
    {"hold", "hold NAME SECONDS", Hold},
    {"drag", "drag NAME X Y", Drag},
    {"drag-onto", "drag-onto NAME TARGET", DragOnto},
    {"drag-text", "drag-text TEXT TARGET", DragText},
    {"back", "back",
     [](Step& s) {
         s.driver.Back();
         // Spelled out because the lambda's return type is deduced from it and must match
         // ScriptCommand::run.
         return std::string();
     }},
    {"type", "type TEXT", OnRest<&Driver::Type>},
    {"wait", "wait SECONDS", Wait},
    {"frames", "frames N", Frames},
    {"wait-for-screen", "wait-for-screen NAME [SECONDS]",
     [](Step& s) { return WaitFor(s, &Driver::WaitForScreen); }},
    {"wait-for-sound", "wait-for-sound ID [SECONDS]",
     [](Step& s) { return WaitFor(s, &Driver::WaitForSound); }},
    {"expect-sound", "expect-sound ID", OnRest<&Driver::ExpectSound>},
    {"expect-no-voice-overlap", "expect-no-voice-overlap",
     [](Step& s) { return VoiceOverlap(s.driver.engine().audio().played()); }},
    {"expect-screen", "expect-screen NAME",
     [](Step& s) -> std::string {
         // Compared once, without running frames; wait-for-screen is the command that waits.
         const std::string& now = s.driver.engine().screenName();
         return now == Rest(s.in) ? "" : "the screen is " + now;
     }},
    {"expect-gone", "expect-gone NAME",
     [](Step& s) -> std::string {
         const std::string name = Rest(s.in);
         return s.driver.Find(name) ? name + " is still there" : "";
     }},
    {"expect-text", "expect-text NAME TEXT", ExpectText},
    {"load", "load NAME", Load},
    {"clock", "clock MINUTES", Clock},
    {"random", "random N...", Random},
    {"screenshot", "screenshot PATH", Screenshot},
    {"quit", "quit",
     [](Step& s) {
         // Only sets a flag: RunScript still checks this step for a fault before it ends the
         // script.
         s.quit = true;
         return std::string();
     }},
};

}  // namespace

// The declaration in script.h gives this constant external linkage; a const at namespace scope
// would otherwise be local to this file.
const std::span<const ScriptCommand> kScriptCommands{kCommands};

int RunScript(Driver& driver, std::istream& script, std::ostream& errors) {
    std::string line;
    // Blank and comment lines are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        // A script with Windows line endings leaves a carriage return here, which would otherwise
        // become part of the last name or text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string command;
        // A '#' is a comment only at the start of the first word; later in the line it belongs to
        // the argument.
        if (!(in >> command) || command[0] == '#') continue;
        const auto found = std::find_if(kScriptCommands.begin(), kScriptCommands.end(),
                                        [&](const ScriptCommand& c) { return c.name == command; });
        ScriptStep step{driver, in};
        // Stays in place when the lookup finds nothing; a command that runs replaces it with its
        // own result.
        std::string failure = "unknown command";
        try {
            if (found != kScriptCommands.end()) failure = found->run(step);
        } catch (const DriverError& e) {
            failure = e.reason();
        }
        // Asked only when the command itself held, so its own reason is never overwritten.
        if (failure.empty()) failure = driver.ScriptFault();
        if (!failure.empty()) {
            errors << "Script line " << number << " failed: " << line << " (" << failure << ")\n";
            return 1;
        }
        // Comes after the failure check, so a step that fails returns 1 even if the game also
        // asked to quit.
        if (driver.QuitRequested()) {
            driver.engine().log().Line("Quit requested");
            break;
        }
        if (step.quit) break;
    }
    return 0;
}

}  // namespace wr
