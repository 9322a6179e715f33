#include "menus/player_screens.h"

#include <gtest/gtest.h>

#include "engine/clips.h"
#include "menu_fixture.h"
#include "menus/parent_portal_screens.h"

namespace wr {
namespace {

struct PlayerScreensTest : MenuFixture {
    void SetUp() override { Open("Home"); }  // the first visit writes the file
    void Name(int slot, std::string_view name) {
        Open("SelectAUser");
        Tap("CheckMemorySlot" + std::to_string(slot));
        Type(name);
        Tap("SetPlayerName");
    }
};

TEST_F(PlayerScreensTest, AFreshFileShowsThreeEmptySlotsAndAFreeSlotIsNamedFirst) {
    Open("SelectAUser");
    EXPECT_TRUE(Played(clips::kSelectAPlayer));
    for (const char* label : {"player1Text", "player2Text", "player3Text"})
        EXPECT_EQ(TextOf(label), "Empty") << label;
    Tap("CheckMemorySlot2");
    EXPECT_EQ(ScreenName(), "EnterName");
    EXPECT_EQ(gm.GetPlayer()->GetSlot(), 2);
}

TEST_F(PlayerScreensTest, ANewNameIsSavedAndGreetedAndTheSlotThenLeadsHome) {
    Name(2, "Mia");
    EXPECT_TRUE(fake.log.Contains("SetPlayerName called"));
    EXPECT_EQ(ScreenName(), "PlayerHome");
    EXPECT_EQ(TextOf("playerNameText"), "Mia");
    EXPECT_EQ(Stored(2)->GetName(), "Mia");

    Open("SelectAUser");
    EXPECT_EQ(TextOf("player2Text"), "Mia");
    EXPECT_EQ(TextOf("player1Text"), "Empty");
    Tap("CheckMemorySlot2");
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

struct NoPlayerChosen : MenuFixture, testing::WithParamInterface<const char*> {
    NoPlayerChosen() { RegisterPortalScreens(registry); }
};

TEST_P(NoPlayerChosen, APlayerScreenOpenedWithoutAPlayerLeadsToTheMainMenu) {
    Open(GetParam());
    EXPECT_EQ(ScreenName(), "Home");
}

INSTANTIATE_TEST_SUITE_P(PlayerScreens, NoPlayerChosen,
                         testing::Values("PlayerHome", "GetCoins", "ParentPortalWordLists",
                                         "Achievements", "AchievementsByList",
                                         "AchievementsAllWords"));

TEST_F(PlayerScreensTest, ANameThatCannotBeSavedIsSaidOnTheNextScreenAndPlayGoesOn) {
    fake.dataFolder.failWrites = true;
    Name(2, "Mia");
    EXPECT_EQ(ScreenName(), "PlayerHome");
    EXPECT_EQ(TextOf("playerNameText"), "Mia");
    EXPECT_EQ(TextOf("NoticeText"), kSaveFailedNotice);
    Seconds(4.1);
    EXPECT_EQ(engine.Find("Notice"), nullptr);
}

TEST_F(PlayerScreensTest, AnEmptyFieldIsRefusedAndThePromptKeepsRepeating) {
    Open("SelectAUser");
    Tap("CheckMemorySlot1");
    const int writes = fake.dataFolder.writeCount;
    Tap("SetPlayerName");
    EXPECT_EQ(ScreenName(), "EnterName");
    EXPECT_EQ(fake.dataFolder.writeCount, writes);
    auto prompts = [&] {
        return std::count_if(audio.played().begin(), audio.played().end(),
                             [](auto& p) { return p.id == clips::kEnterYourName; });
    };
    EXPECT_EQ(prompts(), 1);
    Seconds(45.1);
    EXPECT_EQ(prompts(), 2);
}

TEST_F(PlayerScreensTest, ANamedEmptyInAnyCaseCountsAsAFreeSlot) {
    Name(3, "EMPTY");
    Open("SelectAUser");
    Tap("CheckMemorySlot3");
    EXPECT_EQ(ScreenName(), "EnterName");
}

TEST_F(PlayerScreensTest, TheFieldKeepsTwentyCharactersOfAnyTextExactlyAsTyped) {
    const std::string twenty = "Zoë 🐠🐙 Ана-Мария 李小龙";  // 20 code points, emoji included
    Name(1, twenty + "overflow");
    EXPECT_EQ(TextOf("playerNameText"), twenty);
    EXPECT_EQ(Stored(1)->GetName(), twenty);
}

TEST_F(PlayerScreensTest, ThePortalCanSendTheNamingScreenOnToItsOwnScreen) {
    Name(1, "Ada");
    gm.SetPlayer(2);
    EnterName::Open(engine, "ParentPortalWordLists");
    Frames(1);
    Type("Ben");
    Tap("SetPlayerName");
    EXPECT_EQ(ScreenName(), "ParentPortalWordLists");
    Open("EnterName");  // opened in the ordinary way again: the home screen follows
    Type("Bo");
    Tap("SetPlayerName");
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

TEST_F(PlayerScreensTest, HomeScreenButtonsAndThePreviousScreen) {
    Name(1, "Ada");
    struct Case {
        const char* button;
        const char* screen;
        bool setsPrevious;
    };
    const Case cases[] = {{"PlayButton", "SelectFirstGame", false},
                          {"LoadAquarium", "Aquarium", true},
                          {"LoadAchievements", "Achievements", true},
                          {"ParentPortal", "ParentPortalWordLists", false},
                          {"SwitchUser", "Home", false}};
    for (const Case& c : cases) {
        gm.myPreviousScene = "before";
        Open("PlayerHome");
        Tap(c.button);
        EXPECT_EQ(ScreenName(), c.screen) << c.button;
        EXPECT_EQ(gm.myPreviousScene, c.setsPrevious ? "PlayerHome" : "before") << c.button;
    }
}

TEST_F(PlayerScreensTest, BackAndQuit) {
    Name(1, "Ada");
    Back();
    EXPECT_EQ(ScreenName(), "Home");  // from the home screen
    Open("EnterName");
    Back();
    EXPECT_EQ(ScreenName(), "PlayerHome");  // a player is current

    Open("EnterName");
    const int writes = fake.dataFolder.writeCount;
    Tap("QuidGame");
    EXPECT_TRUE(fake.system.quitRequested);
    EXPECT_EQ(fake.dataFolder.writeCount, writes);  // quits without saving

    fake.system.quitRequested = false;
    Open("PlayerHome");
    Tap("QuitGame");
    EXPECT_TRUE(fake.system.quitRequested);
    EXPECT_EQ(fake.dataFolder.writeCount, writes + 1);
}

TEST_F(PlayerScreensTest, BackOnTheNamingScreenWithoutAPlayerStaysThere) {
    gm.allUsers.reset();  // no player has been chosen since the game started
    GameManager fresh(engine.platform());
    GameManager::ResetClassWide();
    fresh.Awake();
    fresh.Load();
    Open("EnterName");
    Back();
    EXPECT_EQ(ScreenName(), "EnterName");
}

}  // namespace
}  // namespace wr
