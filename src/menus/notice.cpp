#include "menus/notice.h"

#include <string>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace wr {
namespace {

Task HideAfter(Ref<Object> notice) {
    co_await Wait(kNoticeSeconds);
    if (notice) notice->Destroy();
}

}  // namespace

void ShowNotice(Screen& screen, std::string_view text) {
    if (Object* old = screen.Find("Notice")) old->Destroy();
    Object& notice = screen.Create("Notice");
    notice.localPosition = {0, 440, 0};
    notice.size = {1300, 150};  // clear of the corner buttons
    notice.Add<Image>("", Color{255, 244, 214, 245});
    notice.Add<CanvasGroup>().blocksPointer = false;  // what lies under it can still be pressed
    Object& words = screen.Create("NoticeText", &notice);
    words.size = {1240, 150};
    words.Add<Text>(std::string(text), 48, widgets::kInk);
    screen.tasks().Start(HideAfter(&notice), notice.id());
}

void ShowSaveFailures(GameManager& manager, Engine& engine) {
    // Among the objects that outlive screens: a save often comes just before a screen change.
    manager.onSaveFailed = [&engine] { ShowNotice(engine.persistent(), kSaveFailedNotice); };
}

}  // namespace wr
