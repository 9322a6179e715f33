#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_manager.h"
#include "engine/engine_fixture.h"
#include "engine/ui.h"
#include "menus/menu_screens.h"
#include "menus/notice.h"
#include "screens/timer.h"

namespace wr {

// The menu screens on a headless engine, with the run's game manager; screens and objects are
// reached by the names a child's finger would tap.
struct MenuFixture : EngineFixture {
    GameManager gm{engine.platform()};

    // Sound clips are looked for in `assetDir`; the default has none.
    explicit MenuFixture(std::string assetDir = "/nonexistent")
        : EngineFixture(std::move(assetDir)) {
        GameManager::ResetClassWide();
        gm.Awake();
        ShowSaveFailures(gm, engine);
        RegisterMenuScreens(registry);
    }
    ~MenuFixture() override { GameManager::ResetClassWide(); }

    // Builds the screen at once; its first frame has not run yet.
    void Load(std::string_view name) { engine.LoadScreen(name); }
    // What the named object shows, as the driver reads it; "<none>" for no text.
    std::string TextOf(std::string_view name) { return Driver::TextOf(name).value_or("<none>"); }
    bool Shown(std::string_view panel) {
        Object* o = engine.Find(panel);
        return o && o->Get<CanvasGroup>()->interactable && o->localScale.x == 1;
    }
    bool Played(std::string_view clip) { return audio.WasPlayed(clip); }
    const std::string& ScreenName() { return engine.screenName(); }

    // A save file of three fresh players, as the first visit to the main menu leaves it.
    void FreshSave() {
        gm.MakeNewUsers();
        gm.Save();
    }
    // What the file holds, read by a second game manager.
    std::shared_ptr<User> Stored(int slot) {
        GameManager reader(engine.platform());
        reader.Load();
        return reader.allUsers.value().at(slot - 1);
    }
};

}  // namespace wr
