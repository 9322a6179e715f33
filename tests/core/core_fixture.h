#pragma once
// A live game manager with three fresh records and slot 1 selected, on fake platform services.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_manager.h"
#include "platform/platform.h"

namespace wr {

class CoreFixture : public ::testing::Test {
  protected:
    CoreFixture() {
        GameManager::ResetClassWide();
        manager.Awake();
        manager.MakeNewUsers();
        manager.SetPlayer(1);
        fake.log.Clear();
    }
    ~CoreFixture() override { GameManager::ResetClassWide(); }

    User& Player(int slot) { return *manager.allUsers->at(slot - 1); }
    int Saves() const { return fake.dataFolder.writeCount; }

    FakePlatform fake;
    GameManager manager{fake.platform};
};

}  // namespace wr
