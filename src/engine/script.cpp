#include "engine/script.h"

#include <sstream>
#include <string>

#include "engine/driver.h"
#include "engine/engine.h"

namespace wr {
namespace {

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

// Runs one command; an empty result means it held, otherwise it says what went wrong.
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
        const std::string name = Rest(in);
        if (!d.Tap(name)) return "no active object named " + name;
    } else if (command == "tap-text") {
        const std::string text = Rest(in);
        if (!d.TapText(text)) return "no active object reads " + text;
    } else if (command == "hold") {
        std::string name;
        double seconds;
        if (!(in >> name >> seconds) || seconds < 0) return "needs NAME SECONDS";
        if (!d.Hold(name, seconds)) return "no active object named " + name;
    } else if (command == "random") {
        int value;
        bool any = false;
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
        if (!d.Drag(name, {x, y})) return "no active object named " + name;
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
    } else if (command == "expect-text") {
        std::string name;
        in >> name;
        const std::string want = Rest(in);
        const auto got = d.TextOf(name);
        if (!got) return "no text named " + name;
        if (*got != want) return "the text is \"" + *got + "\"";
    } else if (command == "quit") {
        quit = true;
    } else {
        return "unknown command";
    }
    return {};
}

}  // namespace

int RunScript(Driver& driver, std::istream& script, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string command;
        if (!(in >> command) || command[0] == '#') continue;
        bool quit = false;
        const std::string failure = Run(driver, command, in, quit);
        if (!failure.empty()) {
            errors << "Script line " << number << " failed: " << line << " (" << failure << ")\n";
            return 1;
        }
        if (quit) break;
    }
    return 0;
}

}  // namespace wr
