/*
 * Covers the grown-ups' progress page: its charts of minutes, words known and words wrong first,
 * the daily limit and the volume. The tests fill slot 1's record in the fixture's manager and then
 * open the page, mostly with the gate already passed. Settings are checked through a second
 * ProgressRecord that reads the file, so a choice that changed only the screen would fail.
 */
#include "menus/parent_portal_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/clips.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"
#include "menus/parent_portal_word_lists.h"
#include "parent_portal_fixture.h"

namespace wr {
namespace {

class ProgressPageTest : public PortalFixture {
  protected:
    // A day `back` days before today (2026-01-05) for slot 1.
    ProgressDay& Day(int back) {
        // Today gives the day the clock stands on, so the clock is moved back for that one call
        // and then restored; the page would otherwise count its days from the wrong date.
        const DateTime now = h.clock.Now();
        h.clock.SetNow(DateTime{now.ticks - back * DateTime::kTicksPerDay});
        ProgressDay& day = manager.progress.Today(1);
        h.clock.SetNow(now);
        return day;
    }
    Color ColorOf(std::string_view name) { return h.Find(name)->Get<Image>()->color; }
    ProgressRecord FromFile() { return ProgressRecord(h.platform()); }
};

TEST_F(ProgressPageTest, TheChartsShowTheWeeksTheDaysAndTheWordsWrongFirst) {
    Day(1).secondsPlayed = 20 * 60;
    Day(0).secondsPlayed = 7.4 * 60;
    Day(13).secondsPlayed = 60;
    Day(14).secondsPlayed = 45 * 60;  // a day before the fourteen
    Day(9).wordsKnown = 6;
    for (int i = 0; i < 3; ++i) manager.progress.WordWrongFirst(1, 25);
    // Word 3 was wrong later but only once, so it comes after word 25 with its three times. It
    // stays listed although its status is set to known below.
    manager.progress.WordWrongFirst(1, 3);
    for (int i = 0; i < 8; ++i) manager.SetPlayerWordStatus(i, 3);  // known now
    OpenUnlocked("ParentPortalProgress");

    // Bar 13 is today and bar 0 is thirteen days ago, so a day n back is bar 13 - n, and the 45
    // minutes of day 14 have no bar.
    EXPECT_EQ(Text("MinutesValue13"), "7");
    EXPECT_EQ(Text("MinutesValue12"), "20");
    EXPECT_EQ(Text("MinutesValue0"), "1");
    EXPECT_EQ(Text("MinutesWeekday13"), "Mon");
    EXPECT_EQ(Text("MinutesDate13"), "05");
    EXPECT_TRUE(h.Find("MinutesBar12"));
    EXPECT_FALSE(h.Find("MinutesBar11"));  // nothing played that day
    // The points stand a week apart, counted back from now. Point 6 is December 29 and carries on
    // the 6 words noted on the 27th, point 5 is December 22, before that count, and point 7 shows
    // the eight statuses set above.
    EXPECT_EQ(Text("WordsKnownValue6"), "6");
    EXPECT_EQ(Text("WordsKnownValue5"), "0");
    EXPECT_EQ(Text("WordsKnownValue7"), "8");
    EXPECT_EQ(Text("WordsKnownWeek6"), "Dec 29");
    EXPECT_EQ(Text("WordsKnownWeek7"), "now");
    EXPECT_EQ(Text("ProgressTitle"), "How Empty is doing");

    // Each word wrong first is said when tapped.
    EXPECT_EQ(Text("WrongFirst1Text"), manager.wl.SightWords[25]);
    EXPECT_EQ(Text("WrongFirst2Text"), manager.wl.SightWords[3]);
    EXPECT_FALSE(h.Find("WrongFirst3"));
    h.Tap("WrongFirst2");
    EXPECT_TRUE(h.audio.WasPlayed(clips::WordClip(3)));
}

TEST_F(ProgressPageTest, ADailyLimitIsChosenKeptAndShown) {
    Day(0).secondsPlayed = 12 * 60;
    OpenUnlocked("ParentPortalProgress");
    EXPECT_EQ(ColorOf("DailyLimitOff"), widgets::kKelp);
    EXPECT_EQ(Text("todayText"), "Played today: 12 min");
    h.Tap("DailyLimit15");
    EXPECT_TRUE(h.audio.WasPlayed(menu_clips::kDailyLimits[1]));
    EXPECT_EQ(ColorOf("DailyLimit15"), widgets::kKelp);
    EXPECT_EQ(ColorOf("DailyLimitOff"), widgets::kWhite);
    EXPECT_EQ(Text("todayText"), "Played today: 12 min.  Limit: 15 min");
    // The limit is in the file right after the tap, and it belongs to the slot: player 2 keeps 0,
    // which stands for no limit.
    EXPECT_EQ(FromFile().Player(1).dailyLimitMinutes, 15);
    EXPECT_EQ(FromFile().Player(2).dailyLimitMinutes, 0);
    h.Tap("DailyLimitOff");
    EXPECT_EQ(FromFile().Player(1).dailyLimitMinutes, 0);
}

TEST_F(ProgressPageTest, TheVolumeIsKeptPerDeviceAndHeardAtOnce) {
    OpenUnlocked("ParentPortalProgress");
    h.Tap("ShowVolume");
    EXPECT_EQ(ColorOf("VoiceVolumeFull"), widgets::kKelp);
    h.Tap("VoiceVolumeOff");
    h.Tap("EffectsVolumeMedium");
    EXPECT_EQ(ColorOf("VoiceVolumeOff"), widgets::kKelp);
    EXPECT_EQ(ColorOf("VoiceVolumeFull"), widgets::kWhite);
    EXPECT_EQ(FromFile().voiceVolume(), Volume::Off);
    EXPECT_EQ(FromFile().effectsVolume(), Volume::Medium);
    // With the voice off, Play adds nothing to the list of sounds, so an unchanged count shows
    // that the setting reached the sound itself and not just the file.
    const size_t before = h.audio.played().size();
    h.audio.Play(clips::WordClip(0));
    EXPECT_EQ(h.audio.played().size(), before);
    // The Back key closes the panel, then goes back to the word lists without the gate.
    h.Back();
    h.Frames(1);
    EXPECT_FALSE(h.Find("Volume")->Get<CanvasGroup>()->interactable);
    EXPECT_EQ(h.engine().screenName(), "ParentPortalProgress");
    h.Back();
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "ParentPortalWordLists");
    EXPECT_TRUE(h.Find("MainCanvas")->Get<CanvasGroup>()->interactable);
}

TEST_F(ProgressPageTest, TheWordListsOpenItWithoutTheGateAndPointAtItUntilItIsSeen) {
    OpenUnlocked("ParentPortalWordLists");
    EXPECT_EQ(Text("exportText"), ParentPortalWordLists::kProgressHintText);
    EXPECT_TRUE(h.audio.WasPlayed(menu_clips::kProgressHint));
    h.Tap("OpenProgress");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "ParentPortalProgress");
    EXPECT_TRUE(h.Find("MainCanvas")->Get<CanvasGroup>()->interactable);
    // Opening the page stores that it was seen, and this is what ends the hint when the word lists
    // are opened again.
    EXPECT_TRUE(FromFile().progressPageSeen());
    h.Tap("BackToWordLists");
    h.Frames(2);
    EXPECT_EQ(h.engine().screenName(), "ParentPortalWordLists");
    EXPECT_NE(Text("exportText"), ParentPortalWordLists::kProgressHintText);
}

// Nothing has passed the gate beforehand here, so it comes up over the page and takes the taps,
// while the page behind it takes none.
TEST_F(ProgressPageTest, OpenedStraightItAsksForAGrownUp) {
    h.QueueRandom(47);
    h.Open("ParentPortalProgress");
    h.Frames(1);
    EXPECT_TRUE(h.Find("ParentalGate")->Get<CanvasGroup>()->interactable);
    EXPECT_FALSE(h.Find("MainCanvas")->Get<CanvasGroup>()->interactable);
}

}  // namespace
}  // namespace wr
