#include "hooks.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "menus/notice.h"
#include "screens/timer.h"

namespace wr {
namespace {
Driver* page = nullptr;
std::string answer;  // kept until the next call, for the page to read

InputField* FocusedField(const Object& o) {
    if (InputField* field = o.Get<InputField>(); field && field->focused()) return field;
    for (const auto& child : o.children())
        if (child->activeSelf())
            if (InputField* field = FocusedField(*child)) return field;
    return nullptr;
}
}  // namespace

void RunInBrowser(Driver& driver) {
    page = &driver;
    emscripten_set_main_loop([] { page->RunFrame(); }, 0, true);
    __builtin_unreachable();
}

}  // namespace wr

// Called by the page; a null-terminated answer stays valid until the next call.
extern "C" {

// Another tab has taken the game over: no more frames, so nothing more is saved here.
EMSCRIPTEN_KEEPALIVE void wordreef_stop() {
    emscripten_cancel_main_loop();
}

// The way back from the page's goodbye: the game goes on from the main menu, and the time it
// stood still is nobody's play, as with a window that was minimised.
EMSCRIPTEN_KEEPALIVE void wordreef_come_back() {
    SDL_Event back{};
    back.type = SDL_WINDOWEVENT;
    back.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&back);
    wr::page->engine().LoadScreen("Home");
    emscripten_resume_main_loop();
}

// The seconds the play timer has counted since the game started.
EMSCRIPTEN_KEEPALIVE double wordreef_play_seconds() {
    return wr::Timer::myTimer ? wr::Timer::myTimer->time : 0;
}

// A save that IndexedDB refused or never finished: the same notice as a save the disk refused.
EMSCRIPTEN_KEEPALIVE void wordreef_save_failed() {
    if (wr::page) wr::ShowNotice(wr::page->engine().persistent(), wr::kSaveFailedNotice);
}

// From now on the sounds played are kept, for wordreef_sounds.
EMSCRIPTEN_KEEPALIVE void wordreef_record_sounds() {
    wr::page->engine().audio().Record();
}

// The sounds played since wordreef_record_sounds, a line each ("voice/word-007").
EMSCRIPTEN_KEEPALIVE const char* wordreef_sounds() {
    wr::answer.clear();
    for (const auto& played : wr::page->engine().audio().played()) wr::answer += played.id + "\n";
    return wr::answer.c_str();
}

// The browser's back button: the game's Back key.
EMSCRIPTEN_KEEPALIVE void wordreef_back() {
    wr::page->engine().input().PressBack();
}

EMSCRIPTEN_KEEPALIVE const char* wordreef_screen() {
    wr::answer = wr::page->engine().screenName();
    return wr::answer.c_str();
}

// The name of the button the keyboard is on; "" when none.
EMSCRIPTEN_KEEPALIVE const char* wordreef_key_focus() {
    const wr::Object* focus = wr::page->engine().KeyFocus();
    wr::answer = focus ? focus->name() : "";
    return wr::answer.c_str();
}

// What the named object shows (see Driver::TextOf); "" when nothing.
EMSCRIPTEN_KEEPALIVE const char* wordreef_text(const char* name) {
    wr::answer = wr::page->TextOf(name).value_or("");
    return wr::answer.c_str();
}

// Whether a text field has the focus, so the page brings up a tablet's keyboard.
EMSCRIPTEN_KEEPALIVE bool wordreef_typing() {
    return wr::FocusedField(wr::page->engine().screen().root()) != nullptr;
}

// A tablet's typing, which reaches the page rather than the game's window. It goes straight to
// the field, in order: a keyboard's correction takes characters back and types others at once.
EMSCRIPTEN_KEEPALIVE void wordreef_type(const char* text) {
    if (wr::InputField* field = wr::FocusedField(wr::page->engine().screen().root()))
        field->Insert(text);
}

EMSCRIPTEN_KEEPALIVE void wordreef_backspace() {
    if (wr::InputField* field = wr::FocusedField(wr::page->engine().screen().root()))
        field->Backspace();
}

EMSCRIPTEN_KEEPALIVE void wordreef_enter() {
    wr::page->engine().input().PressEnter();
}

// "x y": the centre of the named active object in page pixels from the canvas's top-left
// corner, or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* wordreef_locate(const char* name) {
    wr::answer.clear();
    if (wr::Object* o = wr::page->Find(name)) {
        const wr::Camera& camera = wr::page->engine().camera();
        const wr::Vec3 s = camera.WorldToScreen(o->position());  // in the canvas's pixels
        const double perPagePixel = emscripten_get_device_pixel_ratio();
        wr::answer = std::to_string(s.x / perPagePixel) + " " +
                     std::to_string((camera.outputHeight() - s.y) / perPagePixel);
    }
    return wr::answer.c_str();
}

}  // extern "C"
