#include "engine/script.h"

#include <sstream>
#include <string>

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace wr {
namespace {

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

constexpr int64_t kFinger = -1;  // the mouse
constexpr int kDragSteps = 10;

// No canvas group or button on the way up turns it off.
bool Interactable(const Object& o) {
    for (const Object* p = &o; p; p = p->parent()) {
        if (const CanvasGroup* group = p->Get<CanvasGroup>(); group && !group->interactable)
            return false;
        if (const Button* button = p->Get<Button>(); button && !button->interactable) return false;
    }
    return true;
}

Object* FindInteractableText(Engine& engine, std::string_view text) {
    Object* found = nullptr;
    engine.screen().root().ForEach([&](Object& o) {
        const Text* label = o.Get<Text>();
        if (!found && label && label->text == text && !o.destroyed() && o.ActiveInHierarchy() &&
            Interactable(o))
            found = &o;
    });
    return found;
}

Vec2 ScreenPoint(Driver& d, const Object& o) {
    const Vec3 s = d.engine().camera().WorldToScreen(o.position());
    return {s.x, s.y};
}

// Presses on `from`, moves the pointer over a few frames to where the target stands in each of
// them (it may swim away), then lets go. The target is the object named when the drag began,
// even if another of that name comes in meanwhile; once it is gone, its last place.
std::string DragOnto(Driver& d, Object* from, const std::string& target) {
    const Ref<Object> to = d.Find(target);
    if (!to) return "no active object named " + target;
    const Vec2 start = ScreenPoint(d, *from);
    Vec2 at = start;
    d.engine().input().PointerDown(kFinger, start);
    d.RunFrame();
    for (int i = 1; i <= kDragSteps; ++i) {
        if (to) at = ScreenPoint(d, *to);
        d.engine().input().PointerMove(kFinger, start + (at - start) * (float(i) / kDragSteps));
        d.RunFrame();
    }
    if (to) at = ScreenPoint(d, *to);
    d.engine().input().PointerMove(kFinger, at);
    d.engine().input().PointerUp(kFinger, at);
    d.RunFrame();
    return {};
}

// Runs one command; an empty result means it held, otherwise it says what went wrong.
// `heard` counts the sounds that an earlier expect-sound has looked at.
std::string Run(Driver& d, const std::string& command, std::istringstream& in, bool& quit,
                size_t& heard) {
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
    } else if (command == "drag-onto") {
        std::string name, target;
        if (!(in >> name >> target)) return "needs NAME TARGET";
        Object* from = d.Find(name);
        if (!from) return "no active object named " + name;
        return DragOnto(d, from, target);
    } else if (command == "drag-text") {
        // The last word is the target; the text before it may hold blanks.
        const std::string rest = Rest(in);
        const size_t blank = rest.find_last_of(' ');
        if (blank == std::string::npos) return "needs TEXT TARGET";
        const std::string text = rest.substr(0, blank);
        Object* from = FindInteractableText(d.engine(), text);
        if (!from) return "no interactable object reads " + text;
        return DragOnto(d, from, rest.substr(blank + 1));
    } else if (command == "load") {
        const std::string name = Rest(in);
        if (name.empty()) return "needs a screen name";
        d.engine().LoadScreen(name);
        d.RunFrame();
    } else if (command == "expect-sound") {
        const std::string id = Rest(in);
        const auto& played = d.engine().audio().played();
        std::string since;
        for (size_t i = heard; i < played.size(); ++i) {
            if (played[i].id == id) {
                heard = played.size();
                return {};
            }
            since += " " + played[i].id;
        }
        return "not played; since the last check:" + (since.empty() ? " nothing" : since);
    } else if (command == "expect-no-voice-overlap") {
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
    size_t heard = 0;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string command;
        if (!(in >> command) || command[0] == '#') continue;
        bool quit = false;
        const std::string failure = Run(driver, command, in, quit, heard);
        if (!failure.empty()) {
            errors << "Script line " << number << " failed: " << line << " (" << failure << ")\n";
            return 1;
        }
        if (driver.QuitRequested()) {
            driver.engine().log().Line("Quit requested");
            break;
        }
        if (quit) break;
    }
    return 0;
}

}  // namespace wr
