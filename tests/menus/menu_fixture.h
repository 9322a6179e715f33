#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "aquarium/timer.h"
#include "core/game_manager.h"
#include "engine/engine_fixture.h"
#include "engine/ui.h"
#include "menus/menu_screens.h"
#include "menus/notice.h"

namespace wr {

// The menu screens on a headless engine, with the run's game manager; screens and objects are
// reached by the names a child's finger would tap.
struct MenuFixture : EngineFixture {
    GameManager gm{engine.platform()};

    MenuFixture() {
        GameManager::ResetClassWide();
        gm.Awake();
        ShowSaveFailures(gm, engine);
        RegisterMenuScreens(registry);
    }
    ~MenuFixture() override { GameManager::ResetClassWide(); }

    // Builds the screen at once; its first frame has not run yet.
    void Load(std::string_view name) { engine.LoadScreen(name); }
    void Open(std::string_view name) {
        Load(name);
        Frames(1);
    }
    void Tap(std::string_view name) {
        Object* o = engine.Find(name);
        ASSERT_NE(o, nullptr) << name;
        const Vec3 p = o->position();
        EngineFixture::Tap({p.x, p.y});
    }
    void Back() {
        engine.input().PressBack();
        Frames(1);
    }
    void Type(std::string_view text) {
        engine.input().TypeText(std::string(text));
        Frames(1);
    }
    std::string TextOf(std::string_view name) {
        Object* o = engine.Find(name);
        if (!o) return "<none>";
        if (const InputField* field = o->Get<InputField>()) return field->text;
        return o->Get<Text>() ? o->Get<Text>()->text : "<no text>";
    }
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
