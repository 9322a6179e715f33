/*
 * Takes the opening pages and the main menu through their work: moving on by time, reading,
 * mending or replacing the save file, the store button behind its gate, and the pop-up for
 * information and leaving. Opening Home with no records in gm.allUsers makes it read the file or
 * write a first one, while records already held are kept, so a test resets allUsers to play a new
 * start. Results are read from the screen, from the fake log, data folder and system, and through
 * Stored, which loads the file with a second manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/clips.h"
#include "menu_fixture.h"
#include "menus/menu_clips.h"
#include "menus/store_links.h"
#include "screens/parental_gate.h"
#include "screens/pop_up_canvas.h"

namespace wr {
namespace {

using StartTest = MenuFixture;

TEST_F(StartTest, SplashAndLandingPageEachPlayTheirSoundAndMoveOnAfterThreeSeconds) {
    Open("QuillfenPage");
    EXPECT_TRUE(Played(clips::kSplash));
    ASSERT_NE(Timer::myTimer, nullptr);
    // 2.9 seconds stop just short of the change and 0.2 more pass it. The landing page then has
    // its own three seconds, which end within the last wait because about 0.1 of them is already
    // gone.
    Seconds(2.9);
    EXPECT_EQ(ScreenName(), "QuillfenPage");
    Seconds(0.2);
    EXPECT_EQ(ScreenName(), "LandingPage");
    EXPECT_TRUE(Played(clips::kLanding));
    Seconds(3);
    EXPECT_EQ(ScreenName(), "Home");
}

using HomeTest = MenuFixture;

TEST_F(HomeTest, FirstStartWritesTheSaveFile) {
    Open("Home");
    EXPECT_TRUE(fake.log.Contains("File does not exist - Save"));
    EXPECT_TRUE(fake.dataFolder.Exists("playerInfo.dat"));
    EXPECT_TRUE(engine.Find("chest1")->Get<Animator>()->GetBool("isIdle"));
    EXPECT_TRUE(Played(menu_clips::kWelcome));
}

// The closed chest rocks now and then; as it is the only thing that moves on an idle menu, the
// window is drawn again only for its few poses, not at every frame.
TEST_F(HomeTest, TheIdleChestRocksInAFewPosesAndStandsUprightAgain) {
    Open("Home");
    const Object& chest = *engine.Find("chest1");
    int poses = 0;
    float last = chest.localAngle, widest = 0;
    for (double t = 0; t < 17;) {  // as the window's loop runs, waiting while nothing is due
        const double wait = engine.IdleSeconds();
        // A positive wait is jumped over in one step, so an idle menu costs one frame; with no
        // wait the clock goes on by a sixtieth of a second.
        const double step = wait > 0 ? wait : 1.0 / 60;
        clock.Advance(step);
        engine.Frame();
        t += step;
        if (chest.localAngle != last) ++poses;
        last = chest.localAngle;
        widest = std::max(widest, std::abs(last));
    }
    // Each change of angle between two frames counts as a pose. A rock drawn smoothly at 60 frames
    // a second would go far past 12, and a chest that hardly moves would stay under 6.
    EXPECT_GE(poses, 6);
    EXPECT_LE(poses, 12);
    EXPECT_NEAR(widest, 5, 0.5);
    EXPECT_EQ(chest.localAngle, 0);
}

TEST_F(HomeTest, AnExistingFileIsReadOnceARunAndSlotOneMadeCurrent) {
    FreshSave();
    gm.allUsers.reset();  // a new run: nothing read yet
    Open("Home");
    EXPECT_TRUE(fake.log.Contains("File exists - Load"));
    EXPECT_TRUE(fake.log.Contains("Home after load"));
    EXPECT_EQ(gm.GetPlayer()->GetSlot(), 1);
    EXPECT_EQ(gm.GetCurrentPlayerName(), "Empty");
    EXPECT_EQ(engine.Find("Notice"), nullptr);  // a whole file: nothing to tell

    // Back on the menu, the records held are the truth, also when they are newer than the file.
    fake.log.Clear();
    // Changed in memory only: if Home read the file again, the name would be "Empty" once more.
    // Slot 2 is made current so that the return to slot 1 can be seen.
    gm.allUsers->at(0)->SetName("changed since the save");
    gm.SetPlayer(2);
    Open("Home");
    EXPECT_FALSE(fake.log.Contains("File exists - Load"));
    EXPECT_EQ(gm.GetPlayer()->GetSlot(), 1);
    EXPECT_EQ(gm.GetCurrentPlayerName(), "changed since the save");
}

TEST_F(HomeTest, AFileMendedAtLoadIsToldOnceAndSavedMended) {
    FreshSave();
    // Two kinds of damage go into one file: coins below zero in slot 2, and no third record at
    // all. Loading sets the coins to 0 and fills slot 3 again.
    gm.allUsers->at(1)->playerCoins = -40;
    gm.allUsers->erase(gm.allUsers->begin() + 2);
    gm.Save();
    gm.allUsers.reset();
    Open("Home");
    EXPECT_EQ(TextOf("NoticeText"), kMendedSaveNotice);
    EXPECT_EQ(Stored(2)->playerCoins, 0);
    EXPECT_EQ(Stored(3)->GetSlot(), 3);
    Seconds(kLoadNoticeSeconds + 0.1);
    EXPECT_EQ(engine.Find("Notice"), nullptr);
    // The missing notice after this start shows that the mended records were written back, as a
    // file still damaged would be told of again.
    gm.allUsers.reset();  // the next start finds the file whole
    Open("Home");
    EXPECT_EQ(engine.Find("Notice"), nullptr);
}

TEST_F(HomeTest, AnUnreadableFileIsMovedAsideAndReplacedAndTheMenuStays) {
    fake.dataFolder.files["playerInfo.dat"] = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    Open("Home");
    EXPECT_TRUE(fake.log.Contains("Catch"));
    EXPECT_EQ(ScreenName(), "Home");
    ASSERT_EQ(fake.dataFolder.files.size(), 2u);
    // The files stand in name order, and a name sorts before a longer one that begins with it, so
    // the last entry is the file moved aside and the first is the new playerInfo.dat.
    EXPECT_EQ(fake.dataFolder.files.rbegin()->first.rfind("playerInfo.dat.unreadable-", 0), 0u);
    EXPECT_EQ(fake.dataFolder.files.rbegin()->second.size(), 10u);  // kept as it was
    ASSERT_TRUE(gm.allUsers);
    EXPECT_EQ(gm.allUsers->size(), 3u);
    EXPECT_EQ(gm.GetPlayer()->GetSlot(), 1);
    EXPECT_EQ(Stored(3)->GetSlot(), 3);  // the new file loads, with three players
    EXPECT_EQ(TextOf("NoticeText"), std::string(kUnreadableSaveNotice) + " They are kept as " +
                                        fake.dataFolder.files.rbegin()->first + ".");
    fake.log.Clear();
    Open("Home");
    EXPECT_FALSE(fake.log.Contains("Catch"));
    gm.allUsers.reset();  // nor does the next start
    Open("Home");
    EXPECT_FALSE(fake.log.Contains("Catch"));
}

TEST_F(HomeTest, AFailedSaveShowsAFriendlyNoticeAndTheGameGoesOn) {
    // Set before Home opens, so the write that fails is the very first one, made because there is
    // no file yet.
    fake.dataFolder.failWrites = true;
    Open("Home");
    EXPECT_EQ(TextOf("NoticeText"),
              "Your progress could not be saved just now. You can keep playing.");
    Seconds(4.1);
    EXPECT_EQ(engine.Find("Notice"), nullptr);
    Tap("PlayButton");
    EXPECT_EQ(ScreenName(), "SelectAUser");
}

TEST_F(HomeTest, ButtonsLeadToTheirScreens) {
    const std::pair<const char*, const char*> cases[] = {
        {"PlayButton", "SelectAUser"}, {"ParentPortal", "ParentPortalSelectUser"}};
    for (auto [button, screen] : cases) {
        Open("Home");
        // Home has sounds of its own, so only those added by the tap are counted: exactly one, the
        // click.
        const size_t before = audio.played().size();
        Tap(button);
        EXPECT_EQ(ScreenName(), screen) << button;
        ASSERT_EQ(audio.played().size(), before + 1) << button;
        EXPECT_EQ(audio.played().back().id, clips::kClick) << button;
    }
}

TEST_F(HomeTest, RateUsShowsOnlyWhereAStorePageCanOpen) {
    const std::pair<DevicePlatform, bool> cases[] = {{DevicePlatform::Android, true},
                                                     {DevicePlatform::IPhone, true},
                                                     {DevicePlatform::Other, false}};
    for (auto [device, shown] : cases) {
        // The platform has to be set before Home opens, since the button is either made with the
        // screen or not there at all.
        fake.system.platform = device;
        Open("Home");
        EXPECT_EQ(engine.Find("RateUsButtons") != nullptr, shown) << int(device);
    }
}

TEST_F(HomeTest, RateUsOnAPhoneOpensTheStorePageOnlyPastTheParentalGate) {
    const std::pair<DevicePlatform, std::string_view> cases[] = {
        {DevicePlatform::Android, store_links::kAndroid},
        {DevicePlatform::IPhone, store_links::kIPhone}};
    for (auto [device, url] : cases) {
        fake.system.platform = device;
        fake.system.opened.clear();
        Open("Home");
        fake.random.PushInt(47);  // the gate's number
        Tap("RateUsButtons");
        EXPECT_TRUE(fake.log.Contains("Rate Us"));
        ASSERT_TRUE(Shown("ParentalGate"));
        EXPECT_TRUE(fake.system.opened.empty());
        // The gate's number is typed digit by digit, 4 and then 7 for 47, and the last right digit
        // opens the page with no further key.
        Tap("ParentalGateKey4");
        Tap("ParentalGateKey7");
        EXPECT_EQ(fake.system.opened, std::vector<std::string>{std::string(url)});
    }
}

TEST_F(HomeTest, TheChestClinksAndTwoQuickTapsSpinAStarfishFourTurns) {
    Open("Home");
    Tap("TreasureChestClicked");
    EXPECT_TRUE(Played(clips::kCoin));
    Tap("Starfish1");
    Tap("Starfish1");
    Seconds(1);
    // One tap is worth two turns, as the other starfish shows below. A second tap during the spin
    // adds its own two, so the angle ends at 1440 and is not wrapped back to 0.
    EXPECT_FLOAT_EQ(engine.Find("starfish1")->localAngle, 4 * 360);
    EXPECT_FLOAT_EQ(engine.Find("starfish2")->localAngle, 0);
    Tap("Starfish2");
    Seconds(1);
    EXPECT_FLOAT_EQ(engine.Find("starfish2")->localAngle, 2 * 360);
}

using PopUpCanvasTest = MenuFixture;

TEST_F(PopUpCanvasTest, BackOnTheMainMenuAsksAndYesSavesAndQuits) {
    Open("Home");
    EXPECT_FALSE(Shown("ExitGame"));
    Back();
    EXPECT_TRUE(Shown("ExitGame"));
    EXPECT_TRUE(Played(menu_clips::kStopQuestion));
    Tap("ExitRedX");
    EXPECT_FALSE(Shown("ExitGame"));
    Back();
    // Home has already written the file at this first start, so the count is taken here, and the
    // yes must add exactly one save.
    const int writes = fake.dataFolder.writeCount;
    Tap("ExitYes");
    EXPECT_EQ(fake.dataFolder.writeCount, writes + 1);
    EXPECT_TRUE(fake.system.quitRequested);
}

TEST_F(PopUpCanvasTest, BackWhileTheInformationIsShownOnlyHidesIt) {
    Open("Home");
    Tap("InformationCanvas");
    EXPECT_TRUE(Shown("Information"));
    // Back does one thing at a time: it closes the information and stops there, so the question
    // about leaving does not come up as well.
    Back();
    EXPECT_FALSE(Shown("Information"));
    EXPECT_FALSE(Shown("ExitGame"));
    EXPECT_EQ(ScreenName(), "Home");
}

// These screens hold nothing but the pop-up, so the screen's name alone decides where Back leads:
// the game asks first and then goes to PlayerHome, Achievements goes there at once, and a name
// without a rule of its own leads to Home.
TEST_F(PopUpCanvasTest, BackOnOtherScreens) {
    for (const char* name : {"MatchingShells", "Achievements", "SomewhereElse"})
        registry.Add(name, [](Screen& s) { PopUpCanvas::Place(s, "About this screen"); });
    FreshSave();
    // PlayerHome sends a visitor without a current player back to Home, so one has to be chosen
    // for these ways out to end there.
    gm.SetPlayer(1);
    Open("MatchingShells");
    Back();
    EXPECT_TRUE(Shown("ExitGame"));
    Tap("ExitYes");
    EXPECT_EQ(ScreenName(), "PlayerHome");

    Open("Achievements");
    Back();
    EXPECT_EQ(ScreenName(), "PlayerHome");
    Open("SomewhereElse");
    Back();
    EXPECT_EQ(ScreenName(), "Home");
}

TEST_F(PopUpCanvasTest, SetTextWritesTheInformationMessage) {
    Open("Home");
    auto* popUp = engine.Find("PopUpCanvas")->Get<PopUpCanvas>();
    popUp->SetText("Ask a grown-up");
    EXPECT_EQ(TextOf("InformationText"), "Ask a grown-up");
}

}  // namespace
}  // namespace wr
