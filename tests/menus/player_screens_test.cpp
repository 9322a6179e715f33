/*
 * Walks the player screens as a child would: choosing a slot, naming it, the home screen with its
 * buttons, and stopping the game. Most tests begin with Name, which goes through the chooser and
 * the naming screen and so leaves a saved, current player. Results are read from the screen's
 * objects, from the clips played, and from the save file through Stored. The tests also count
 * writes to the fake data folder, to show which steps save and which do not.
 */
#include "menus/player_screens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/clips.h"
#include "menu_fixture.h"
#include "menus/menu_clips.h"
#include "menus/parent_portal_screens.h"

namespace wr {
namespace {

struct PlayerScreensTest : MenuFixture {
    void SetUp() override { Open("Home"); }  // the first visit writes the file
    // Works for a free slot only, since a slot that already has a name leads to PlayerHome and
    // never shows the field. It types without tapping the field first, and normally ends on
    // PlayerHome.
    void Name(int slot, std::string_view name) {
        Open("SelectAUser");
        Tap("CheckMemorySlot" + std::to_string(slot));
        Type(name);
        Tap("SetPlayerName");
    }
    // How many times a clip has started.
    long Times(std::string_view clip) {
        // Counts over the whole list of clips played, so a repeat shows as a total that rises from
        // 1 to 2.
        return std::count_if(audio.played().begin(), audio.played().end(),
                             [clip](auto& p) { return p.id == clip; });
    }
};

TEST_F(PlayerScreensTest, AFreshFileShowsThreeNewPlayerSlotsAndAFreeSlotIsNamedFirst) {
    Open("SelectAUser");
    EXPECT_TRUE(Played(clips::kSelectAPlayer));
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = std::to_string(n);
        // A free slot has the name "Empty" in the save file, but the child sees only a "+" and the
        // egg picture.
        EXPECT_EQ(TextOf("player" + slot + "Text"), "+") << slot;
        EXPECT_EQ(engine.Find("SlotPicture" + slot)->Get<Image>()->sprite, "Egg1") << slot;
        EXPECT_EQ(Stored(n)->GetName(), "Empty");  // as the save file has it
    }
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
    EXPECT_NE(engine.Find("SlotPicture2")->Get<Image>()->sprite, "Egg1");
    EXPECT_EQ(TextOf("player1Text"), "+");
    Tap("CheckMemorySlot2");
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

struct NoPlayerChosen : MenuFixture, testing::WithParamInterface<const char*> {
    // The portal's screens are added before the test opens anything, because ParentPortalWordLists
    // is among the names tried.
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
    // SetUp has already written the file, so the write that fails is the one that stores the name.
    // The name must still be kept in memory and shown.
    fake.dataFolder.failWrites = true;
    Name(2, "Mia");
    EXPECT_EQ(ScreenName(), "PlayerHome");
    EXPECT_EQ(TextOf("playerNameText"), "Mia");
    EXPECT_EQ(TextOf("NoticeText"), kSaveFailedNotice);
    Seconds(4.1);
    EXPECT_EQ(engine.Find("Notice"), nullptr);
}

TEST_F(PlayerScreensTest, AnEmptyFieldIsRefusedInWordsAndThePromptKeepsRepeating) {
    Open("SelectAUser");
    Tap("CheckMemorySlot1");
    EXPECT_EQ(engine.Find("TypeYourNameFirst"), nullptr);
    // Taken just before the tap, so that a refused empty name can be shown to write nothing.
    const int writes = fake.dataFolder.writeCount;
    Tap("SetPlayerName");
    EXPECT_EQ(ScreenName(), "EnterName");
    EXPECT_EQ(fake.dataFolder.writeCount, writes);
    EXPECT_EQ(TextOf("TypeYourNameFirst"), "Type your name first");
    // The hint stands between the field and OK, touching neither.
    const Object& hint = *engine.Find("TypeYourNameFirst");
    for (std::string_view other : {"inputField", "SetPlayerName"}) {
        const Object& o = *engine.Find(other);
        // Two objects are clear of each other vertically when their centres lie further apart than
        // half the sum of their heights: heights of 40 and 60 need more than 50.
        EXPECT_GT(std::fabs(hint.position().y - o.position().y), (hint.size.y + o.size.y) / 2)
            << other;
    }
    EXPECT_EQ(Times(menu_clips::kTypeYourNameFirst), 1);
    EXPECT_EQ(Times(clips::kEnterYourName), 1);
    // The spoken prompt must come a second time within this span, even though the refusal was
    // spoken in between.
    Seconds(45.1);
    EXPECT_EQ(Times(clips::kEnterYourName), 2);
    // The field takes the name at once, without a tap on it first.
    Type("Mia");
    Tap("SetPlayerName");
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

TEST_F(PlayerScreensTest, TheHomeScreenSaysWhatToDoOnArrivalAndOnRepeat) {
    Name(1, "Ada");
    Frames(1);
    EXPECT_EQ(Times(menu_clips::kTapPlay), 1);
    Seconds(3);
    Tap("RepeatDirections");
    EXPECT_EQ(Times(menu_clips::kTapPlay), 2);
    EXPECT_EQ(audio.played().back().id, menu_clips::kTapPlay);
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

TEST_F(PlayerScreensTest, ANamedEmptyInAnyCaseCountsAsAFreeSlot) {
    // The name is compared with "Empty" regardless of case, so a player who types this word still
    // has a free slot and is asked for a name again.
    Name(3, "EMPTY");
    Open("SelectAUser");
    Tap("CheckMemorySlot3");
    EXPECT_EQ(ScreenName(), "EnterName");
}

TEST_F(PlayerScreensTest, TheFieldKeepsTwentyCharactersOfAnyTextExactlyAsTyped) {
    // The limit counts code points, not bytes: these 20 take 41 bytes in UTF-8. A limit in bytes
    // would cut the name short, possibly in the middle of a character.
    const std::string twenty = "Zoë 🐠🐙 Ана-Мария 李小龙";  // 20 code points, emoji included
    Name(1, twenty + "overflow");
    EXPECT_EQ(TextOf("playerNameText"), twenty);
    EXPECT_EQ(Stored(1)->GetName(), twenty);
}

TEST_F(PlayerScreensTest, ThePortalCanSendTheNamingScreenOnToItsOwnScreen) {
    Name(1, "Ada");
    // EnterName::Open skips the chooser, so the free slot to be named has to be made current here.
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
        std::string_view word;  // said as it is pressed
    };
    const Case cases[] = {{"PlayButton", "SelectFirstGame", false, menu_clips::kPlay},
                          {"LoadAquarium", "Aquarium", true, menu_clips::kMyFish},
                          {"LoadAchievements", "Achievements", true, menu_clips::kPrizes},
                          {"ParentPortal", "ParentPortalWordLists", true, menu_clips::kParents},
                          {"SwitchUser", "Home", false, menu_clips::kPlayers}};
    for (const Case& c : cases) {
        // A marker value that no button writes: if it is still there after the tap, the button
        // left the previous scene alone.
        gm.myPreviousScene = "before";
        Open("PlayerHome");
        Tap(c.button);
        EXPECT_EQ(ScreenName(), c.screen) << c.button;
        EXPECT_EQ(gm.myPreviousScene, c.setsPrevious ? "PlayerHome" : "before") << c.button;
        EXPECT_TRUE(Played(c.word)) << c.button;
    }
}

TEST_F(PlayerScreensTest, StoppingAsksFirstThenQuits) {
    Name(1, "Ada");
    // The last field is the number of writes that quitting causes: one from the home screen, none
    // from the naming screen.
    const struct {
        const char* screen;
        const char* door;
        int saves;
    } cases[] = {{"PlayerHome", "QuitGame", 1}, {"EnterName", "QuidGame", 0}};
    for (const auto& c : cases) {
        Open(c.screen);
        Tap(c.door);
        EXPECT_TRUE(Shown("ExitGame")) << c.door;
        EXPECT_TRUE(Played(menu_clips::kStopQuestion));
        EXPECT_FALSE(fake.system.quitRequested) << "one tap must not end the game";
        Tap("ExitRedX");
        EXPECT_FALSE(Shown("ExitGame"));
        EXPECT_FALSE(fake.system.quitRequested);
        // Back closes the question first, and only then leaves.
        Tap(c.door);
        Back();
        EXPECT_FALSE(Shown("ExitGame")) << c.door;
        EXPECT_EQ(ScreenName(), c.screen);

        // Counted only after the question has been closed both ways, so the difference comes from
        // the confirmed exit alone.
        const int writes = fake.dataFolder.writeCount;
        Tap(c.door);
        Tap("ExitYes");
        EXPECT_TRUE(fake.system.quitRequested) << c.door;
        EXPECT_EQ(fake.dataFolder.writeCount, writes + c.saves) << c.door;
        // The fake system is shared by both rounds, and the next one begins by checking that no
        // exit has been requested.
        fake.system.quitRequested = false;
    }
}

TEST_F(PlayerScreensTest, BackFromTheNamingScreenLeadsWhereItWasOpenedFrom) {
    RegisterPortalScreens(registry);
    Name(1, "Ada");
    Back();
    EXPECT_EQ(ScreenName(), "Home");  // from the home screen

    const struct {
        bool named, fromPortal, byButton;
        const char* to;
    } cases[] = {{false, false, false, "SelectAUser"},
                 {false, false, true, "SelectAUser"},
                 {false, true, false, "ParentPortalSelectUser"},
                 {false, true, true, "ParentPortalSelectUser"},
                 {true, false, false, "PlayerHome"},
                 // A rename in the portal goes back to the portal's choice of player.
                 {true, true, true, "ParentPortalSelectUser"}};
    for (const auto& c : cases) {
        // Slot 1 is Ada and slot 2 is still free. Opened in the ordinary way, a named player goes
        // back to PlayerHome and a free slot to SelectAUser; opened from the portal, both go back
        // to its chooser.
        gm.SetPlayer(c.named ? 1 : 2);
        if (c.fromPortal)
            EnterName::Open(engine, "ParentPortalWordLists");
        else
            Load("EnterName");
        Frames(1);
        EXPECT_EQ(TextOf("inputField"), c.named ? "Ada" : "");  // a rename starts from the name
        if (c.byButton)
            Tap("GoBack");
        else
            Back();
        EXPECT_EQ(ScreenName(), c.to) << c.named << c.fromPortal << c.byButton;
        // Back in the portal without the gate again: the grown-up passed it on the way.
        Frames(1);
        if (c.fromPortal) {
            EXPECT_FALSE(Shown("ParentalGate"));
        }
    }
}

TEST_F(PlayerScreensTest, BackOnTheNamingScreenWithoutAPlayerStaysThere) {
    gm.allUsers.reset();  // no player has been chosen since the game started
    // A second manager loads the users from the file after the class-wide state is reset, and no
    // SetPlayer follows. The naming screen thus has users but no chosen player, and Back must
    // neither crash nor leave.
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
