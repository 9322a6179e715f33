// Screens opened before any player is chosen, as a link, a script or a stale button may open
// them: each one that works on the current player goes back to the main menu instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fault_fixture.h"

namespace wr {
namespace {

struct NoPlayerTest : FaultFixture {
    std::vector<std::unique_ptr<GameManager>> managers;
};

TEST_F(NoPlayerTest, EveryScreenThatNeedsAPlayerGoesBackHomeWithoutOne) {
    std::vector<std::string> screens = SelectionScreens();
    for (std::string& screen : GameScreens()) screens.push_back(std::move(screen));
    screens.insert(screens.end(), {"Aquarium", "PlayerHome", "EnterName", "GetCoins",
                                   "ParentPortalWordLists", "Achievements", "AchievementsByList"});
    for (const std::string& screen : screens) {
        // A manager that has read no records and chosen no slot, as at the very first start;
        // each lives to the end, as the screen left open may still reach it.
        dataFolder.files.clear();
        GameManager::ResetClassWide();
        managers.push_back(std::make_unique<GameManager>(engine.platform()));
        managers.back()->Awake();
        Open(screen);
        Frames(2);
        EXPECT_EQ(engine.screenName(), "Home") << screen;
        EXPECT_EQ(Faults(), std::vector<std::string>{}) << screen;
    }
}

}  // namespace
}  // namespace wr
