/*
 * Plays the coin screen, the treasure chest screen and the fallback for an unknown screen through
 * the menu fixture. The tests open a screen by name, move time on by frames or seconds, then read
 * its texts, animator flags, played clips and the name of the current screen. Timed steps are
 * looked at just before and just after they fall due, so a changed delay shows up. The last test
 * runs no screen and looks for the spoken clips on disk.
 */
#include "menus/reward_screens.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/clips.h"
#include "menu_fixture.h"
#include "menus/menu_clips.h"

namespace wr {
namespace {

struct RewardScreensTest : MenuFixture {
    void SetUp() override {
        FreshSave();
        gm.SetPlayer(1);
    }
};

TEST_F(RewardScreensTest, TheCoinScreenGivesOneCoinSavesItAndOpensTheAquarium) {
    gm.GetPlayer()->playerCoins = 41;
    // The count is set before loading, because the screen first shows the old 41 and adds the coin
    // within its first frame.
    Load("GetCoins");
    EXPECT_EQ(TextOf("coinsText"), "x 41");
    Frames(1);
    EXPECT_EQ(TextOf("coinsText"), "x 42");
    EXPECT_EQ(Stored(1)->playerCoins, 42);
    EXPECT_TRUE(Played(clips::kCoin));
    EXPECT_TRUE(Played(menu_clips::kGotACoin));
    // Counted from the first frame, the screen must still be up after 2.4 s and gone by 2.6 s.
    Seconds(2.4);
    EXPECT_EQ(ScreenName(), "GetCoins");
    Seconds(0.2);
    EXPECT_EQ(ScreenName(), "Aquarium");
}

TEST_F(RewardScreensTest, TheChestShowsItsGoldHalfASecondAfterOpening) {
    Open("OpenTreasureChest");
    const Animator& chest = *engine.Find("chest")->Get<Animator>();
    EXPECT_FALSE(chest.GetBool("isClosed"));
    Seconds(0.4);
    EXPECT_FALSE(chest.GetBool("isGold"));
    EXPECT_FALSE(Played(clips::kGold));
    // 0.4 + 0.15 = 0.55 s, just past the half second at which the gold appears.
    Seconds(0.15);
    EXPECT_TRUE(chest.GetBool("isGold"));
    EXPECT_TRUE(chest.GetBool("isClosed"));
    EXPECT_TRUE(Played(clips::kGold));
    EXPECT_EQ(engine.Find("chest")->Get<Image>()->sprite, "TreasureChestGold");
    EXPECT_TRUE(Played(menu_clips::kTreasure));
}

TEST_F(RewardScreensTest, TheChestLeavesAfterItsGoldOnATapOrOnBack) {
    Open("OpenTreasureChest");
    Seconds(0.5 + OpenTreasureChest::kGoldSeconds - 0.1);
    EXPECT_EQ(ScreenName(), "OpenTreasureChest");
    Seconds(0.2);
    EXPECT_EQ(ScreenName(), "Aquarium");

    Open("OpenTreasureChest");
    Tap("Leave");  // the clear button over the whole screen, chest and all
    EXPECT_EQ(ScreenName(), "Aquarium");

    Open("OpenTreasureChest");
    Back();
    EXPECT_EQ(ScreenName(), "Aquarium");
}

TEST_F(RewardScreensTest, AScreenNotThereYetSaysSoAndLeadsToTheHomeScreen) {
    gm.GetPlayer()->SetName("Ada");
    for (bool byButton : {false, true}) {
        Open("NoSuchScreen");
        EXPECT_TRUE(Played(menu_clips::kComingSoon));
        EXPECT_EQ(engine.FindWithText("NoSuchScreen"), nullptr) << "no internal names";
        if (byButton)
            Tap("LoadPlayerHome");
        else
            Back();
        EXPECT_EQ(ScreenName(), "PlayerHome") << byButton;
    }
}

TEST_F(RewardScreensTest, AChestWithoutAnAnimatorGetsOne) {
    // This chest is made with no Animator, so the GetBool at the end can only work if the
    // component added one.
    registry.Add("BareChest", [](Screen& s) {
        Object& chest = s.Create("chest");
        s.Create("OpenTreasureChest").Add<OpenTreasureChest>().chest = &chest;
    });
    Open("BareChest");
    EXPECT_TRUE(fake.log.Contains("Animator is null"));
    Seconds(0.6);
    EXPECT_TRUE(engine.Find("chest")->Get<Animator>()->GetBool("isGold"));
}

TEST(MenuClips, EveryLineTheMenusSayIsInTheAssets) {
    for (std::string_view id : menu_clips::kAll)
        EXPECT_TRUE(std::filesystem::exists(std::string(WORDREEF_ASSET_DIR) + "/" +
                                            std::string(id) + ".ogg"))
            << id;
}

}  // namespace
}  // namespace wr
