#pragma once
// The portal and achievements screens, headless, over a live game manager with three fresh
// records and slot 1 current.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_manager.h"
#include "engine/harness.h"
#include "menus/menu_screens.h"
#include "menus/notice.h"
#include "menus/parent_portal_gate.h"
#include "menus/parent_portal_screens.h"

namespace wr {

class PortalFixture : public ::testing::Test {
  protected:
    PortalFixture() {
        GameManager::ResetClassWide();
        manager.Awake();
        ShowSaveFailures(manager, h.engine());
        manager.MakeNewUsers();
        manager.SetPlayer(1);
    }
    ~PortalFixture() override { GameManager::ResetClassWide(); }

    // Opens a portal screen as an adult who has just passed the gate.
    void OpenUnlocked(std::string_view screen) {
        ParentPortalGate::KeepOpen(h.engine());
        h.Open(screen);
        h.Frames(1);
    }
    User& Player(int slot) { return *manager.allUsers->at(slot - 1); }
    std::string Text(std::string_view name) { return h.TextOf(name).value_or("<none>"); }
    // How many of a word's three fish show.
    int FishShown(std::string_view prefix, int word) {
        int shown = 0;
        for (int k = 0; k < 3; ++k)
            shown +=
                h.Find(std::string(prefix) + std::to_string(3 * word + k))->Get<Image>()->enabled;
        return shown;
    }
    int Saves() const { return h.dataFolder.writeCount; }

    // The portal's screens and the naming screen it sends free slots to; the other screens it
    // leads to show as stand-ins, so that their own start-up does not touch the records.
    static void RegisterScreens(ScreenRegistry& registry) {
        RegisterPortalScreens(registry);
        ScreenRegistry menus;
        RegisterMenuScreens(menus);
        registry.Add("EnterName", *menus.Find("EnterName"));
    }

    Harness h{RegisterScreens};
    GameManager manager{h.platform()};
};

}  // namespace wr
