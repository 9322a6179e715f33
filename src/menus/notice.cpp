#include "menus/notice.h"

#include <string>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace wr {
namespace {

#ifdef __EMSCRIPTEN__
// Told to a screen reader too, which cannot read the canvas.
// clang-format off
EM_JS(void, Announce, (const char* text), { Module.announce(UTF8ToString(text)); });
// clang-format on
#endif

Task HideAfter(Ref<Object> notice, double seconds) {
    co_await Wait(seconds);
    if (notice) notice->Destroy();
}

// Writes the records again while their save is failing: a disk that has room again takes them
// without waiting for the child's next change.
class SaveRetry final : public Behaviour {
  public:
    GameManager* manager = nullptr;

    void Update() override {
        if (!manager->SaveFailing()) {
            waited_ = 0;
            return;
        }
        waited_ += engine().deltaTime();
        if (waited_ < GameManager::kSaveRetrySeconds) return;
        waited_ = 0;
        manager->RetrySave();
    }

  private:
    double waited_ = 0;
};

}  // namespace

void ShowNotice(Screen& screen, std::string_view text, double seconds) {
    if (Object* old = screen.Find("Notice")) old->Destroy();
    Object& notice = screen.Create("Notice");
    notice.localPosition = {0, 440, 0};
    notice.size = {1300, 150};  // clear of the corner buttons
    notice.Add<Image>("", Color{255, 244, 214, 245});
    notice.Add<CanvasGroup>().blocksPointer = false;  // what lies under it can still be pressed
    Object& words = screen.Create("NoticeText", &notice);
    words.size = {1240, 150};
    words.Add<Text>(std::string(text), 48, widgets::kInk);
    screen.tasks().Start(HideAfter(&notice, seconds), notice.id());
#ifdef __EMSCRIPTEN__
    Announce(std::string(text).c_str());
#endif
}

void ShowSaveFailures(GameManager& manager, Engine& engine) {
    // Among the objects that outlive screens: a save often comes just before a screen change.
    manager.onSaveFailed = [&engine] { ShowNotice(engine.persistent(), kSaveFailedNotice); };
    engine.persistent().Create("SaveRetry").Add<SaveRetry>().manager = &manager;
}

}  // namespace wr
