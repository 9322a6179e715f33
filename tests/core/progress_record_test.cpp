/*
 * Checks the record of daily play, limits and volumes that is kept in one JSON file, using a fake
 * data folder and a fake clock. The tests change a record through its setters or through the day
 * that Today returns, save it, and often build a second record on the same folder to see what
 * really reached the file. Others damage the file, make writes fail or move the clock, and then
 * check what is kept, dropped or reported. The last ones work out the chart figures from days
 * placed at chosen distances before today.
 */
#include "core/progress_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace wr {
namespace {

constexpr std::string_view kFile = ProgressRecord::kFileName;

class ProgressRecordTest : public ::testing::Test {
  protected:
    std::string FileText() const {
        const auto bytes = fake.dataFolder.Read(kFile);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }
    void PutFile(const std::string& text) {
        fake.dataFolder.files[std::string(kFile)] = Bytes(text.begin(), text.end());
    }
    // A day `back` days before today, for the record being made.
    void PlayDay(ProgressRecord& record, int32_t slot, int back, double seconds,
                 int32_t known = 0) {
        const DateTime now = fake.clock.Now();
        // Today takes its date from the clock, so the clock is set back for the call and restored
        // afterwards; the next call again counts its days from the real "today".
        fake.clock.SetNow(DateTime{now.ticks - back * DateTime::kTicksPerDay});
        ProgressDay& day = record.Today(slot);
        // Seconds add up when a day is played twice, while the known words are replaced, even by
        // the default 0.
        day.secondsPlayed += seconds;
        day.wordsKnown = known;
        fake.clock.SetNow(now);
    }

    // Must stay declared before the record, which is built on this platform: members are
    // initialised in the order of their declaration.
    FakePlatform fake;  // today is 2026-01-05, a Monday
    ProgressRecord record{fake.platform};
};

TEST_F(ProgressRecordTest, WhatIsWrittenReadsBackInAFreshRecord) {
    ProgressDay& day = record.Today(2);
    day.secondsPlayed = 615.5;
    day.wordsKnown = 23;
    day.listsPassed = 2;
    day.coinsEarned = 11;
    record.WordWrongFirst(2, 40);
    record.WordWrongFirst(2, 40);
    record.SetDailyLimit(2, 30);
    record.SetVolume(Volume::Off, Volume::Low);
    record.SetProgressPageSeen();
    ASSERT_TRUE(record.Save());

    // Has only the saved file to go by, so it shows what was written and not what the first record
    // still holds in memory.
    ProgressRecord again(fake.platform);
    EXPECT_EQ(again.Player(2).dailyLimitMinutes, 30);
    ASSERT_EQ(again.Player(2).days.size(), 1u);
    const ProgressDay& read = again.Player(2).days[0];
    EXPECT_EQ(ProgressRecord::DateText(read.day), "2026-01-05");
    EXPECT_DOUBLE_EQ(read.secondsPlayed, 615.5);
    EXPECT_EQ(read.wordsKnown, 23);
    EXPECT_EQ(read.listsPassed, 2);
    EXPECT_EQ(read.coinsEarned, 11);
    EXPECT_EQ(read.wrongFirst, (std::map<int32_t, int32_t>{{40, 2}}));
    EXPECT_EQ(again.voiceVolume(), Volume::Off);
    EXPECT_EQ(again.effectsVolume(), Volume::Low);
    EXPECT_TRUE(again.progressPageSeen());
    EXPECT_TRUE(again.Player(1).days.empty());
}

TEST_F(ProgressRecordTest, WithoutAFileEveryPlayerStartsWithoutALimitAtFullVolume) {
    EXPECT_EQ(record.Player(1).dailyLimitMinutes, 0);
    EXPECT_FALSE(record.LimitReached(1));
    EXPECT_EQ(record.voiceVolume(), Volume::Full);
    EXPECT_EQ(record.effectsVolume(), Volume::Full);
    EXPECT_FALSE(record.progressPageSeen());
    EXPECT_FALSE(fake.dataFolder.Exists(kFile));  // reading writes nothing
}

TEST_F(ProgressRecordTest, AnUnreadableFileIsKeptAsideAndPlayGoesOnWithAnEmptyRecord) {
    const std::string valid =
        R"({"voiceVolume":"low","effectsVolume":"full","progressPageSeen":true,"players":[)"
        R"({"slot":1,"dailyLimitMinutes":15,"days":[{"date":"2026-01-05","secondsPlayed":60,)"
        R"("wordsKnown":3,"listsPassed":0,"coinsEarned":2,"wrongFirst":{"7":1}}]}]})";
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case but the garbage and the empty one is made from the valid text, and the edited ones
    // have a single fault, so a case shows that this fault alone is enough to reject the file.
    const Case cases[] = {
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"not JSON", "\x89PNG garbage"},
        {"empty", ""},
        {"a date that is none",
         [&] {
             std::string t = valid;
             t.replace(t.find("2026-01-05"), 10, "2026-13-05");
             return t;
         }()},
        {"a volume that is none",
         [&] {
             std::string t = valid;
             t.replace(t.find("\"low\""), 5, "\"loud\"");
             return t;
         }()},
        {"a count that is text",
         [&] {
             std::string t = valid;
             // The first "15" in the text is the daily limit, so this turns that number into a
             // string.
             t.replace(t.find("15"), 2, "\"15\"");
             return t;
         }()},
        {"a word that is no number",
         [&] {
             std::string t = valid;
             t.replace(t.find("\"7\""), 3, "\"seven\"");
             return t;
         }()},
    };
    for (const Case& c : cases) {
        // A new platform for each case, so that a file kept aside or a log line from the case
        // before cannot satisfy the checks.
        FakePlatform platform;
        platform.dataFolder.files[std::string(kFile)] = Bytes(c.text.begin(), c.text.end());
        ProgressRecord bad(platform.platform);
        // The file is taken whole or not at all: in the case with month 13, the limit of 15 and
        // the low volume stand before the bad date and are well formed, yet they must read as 0
        // and Full.
        EXPECT_EQ(bad.Player(1).dailyLimitMinutes, 0) << c.what;
        EXPECT_TRUE(bad.Player(1).days.empty()) << c.what;
        EXPECT_EQ(bad.voiceVolume(), Volume::Full) << c.what;
        // The name carries the fake clock's date and time, here 09:00:00 on 2026-01-05.
        const std::string aside = "progress.json.unreadable-20260105-090000";
        ASSERT_TRUE(platform.dataFolder.Exists(aside)) << c.what;
        EXPECT_EQ(*platform.dataFolder.Read(aside), Bytes(c.text.begin(), c.text.end())) << c.what;
        EXPECT_FALSE(platform.dataFolder.Exists(kFile)) << c.what;
        EXPECT_EQ(platform.log.lines.back(), "Moved the unreadable progress file to " + aside)
            << c.what;
        EXPECT_TRUE(bad.Save()) << c.what;  // a fresh file beside the one kept aside
        EXPECT_TRUE(platform.dataFolder.Exists(kFile)) << c.what;
    }
    // The valid one reads.
    PutFile(valid);
    // The fixture built this record before the file was put there, so these values also show that
    // the file is read at first use and not in the constructor.
    EXPECT_EQ(record.Player(1).dailyLimitMinutes, 15);
    EXPECT_EQ(record.voiceVolume(), Volume::Low);
    EXPECT_DOUBLE_EQ(record.SecondsToday(1), 60);
}

TEST_F(ProgressRecordTest, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
    record.SetDailyLimit(1, 15);
    ASSERT_TRUE(record.Save());
    const std::string before = FileText();
    record.SetDailyLimit(1, 60);
    fake.dataFolder.failWrites = true;
    EXPECT_FALSE(record.Save());
    EXPECT_EQ(FileText(), before);
    ASSERT_EQ(fake.log.warnings.size(), 1u);
    EXPECT_TRUE(fake.log.warnings[0].starts_with("The progress file could not be written"));
    // Still to be written: the next chance writes it.
    fake.dataFolder.failWrites = false;
    EXPECT_TRUE(record.SaveIfChanged());
    EXPECT_EQ(ProgressRecord(fake.platform).Player(1).dailyLimitMinutes, 60);
}

TEST_F(ProgressRecordTest, OnlyAChangeIsWritten) {
    // True means that nothing is left unsaved, not that a file was written: the write count stays
    // 0.
    EXPECT_TRUE(record.SaveIfChanged());
    EXPECT_EQ(fake.dataFolder.writeCount, 0);
    // Changed through the returned reference, without a setter, and it must still be noticed as
    // something to save.
    record.Today(1).secondsPlayed = 5;
    EXPECT_TRUE(record.SaveIfChanged());
    EXPECT_TRUE(record.SaveIfChanged());
    EXPECT_EQ(fake.dataFolder.writeCount, 1);
}

TEST_F(ProgressRecordTest, TwoYearsOfDaysAreKept) {
    PlayDay(record, 1, 731, 60);
    PlayDay(record, 1, 730, 60);
    PlayDay(record, 1, 1, 60);
    record.Today(1);
    ASSERT_EQ(record.Player(1).days.size(), 3u);
    // 731 days back is 2024-01-05, which has been dropped; 730 days back is the oldest day kept.
    // That leaves three of the four days.
    EXPECT_EQ(ProgressRecord::DateText(record.Player(1).days[0].day), "2024-01-06");
}

TEST_F(ProgressRecordTest, AClockPutBackFindsItsDayAmongTheEarlierOnes) {
    PlayDay(record, 1, 3, 60);
    PlayDay(record, 1, 1, 120);
    PlayDay(record, 1, 3, 30);
    PlayDay(record, 1, 2, 10);
    std::vector<std::string> dates;
    for (const ProgressDay& d : record.Player(1).days)
        dates.push_back(ProgressRecord::DateText(d.day));
    // The day three days back was played twice but has one entry, with 60 + 30 = 90 seconds, and
    // the day added last stands between its neighbours: the list stays in date order.
    EXPECT_EQ(dates, (std::vector<std::string>{"2026-01-02", "2026-01-03", "2026-01-04"}));
    EXPECT_DOUBLE_EQ(record.Player(1).days[0].secondsPlayed, 90);
}

TEST_F(ProgressRecordTest, TheLimitIsReachedAtItsMinuteOfTodaysPlay) {
    record.SetDailyLimit(1, 15);
    PlayDay(record, 1, 1, 3600);  // yesterday's play does not count
    EXPECT_FALSE(record.LimitReached(1));
    // The limit is 900 seconds: 899.5 is still below it, and exactly 900 reaches it.
    record.Today(1).secondsPlayed = 15 * 60 - 0.5;
    EXPECT_FALSE(record.LimitReached(1));
    record.Today(1).secondsPlayed = 15 * 60;
    EXPECT_TRUE(record.LimitReached(1));
    EXPECT_FALSE(record.LimitReached(2));
    record.SetDailyLimit(1, 30);  // raised: play again
    EXPECT_FALSE(record.LimitReached(1));
}

TEST_F(ProgressRecordTest, TheChartsReadWeeksDaysAndTheWordsWrongFirst) {
    PlayDay(record, 1, 60, 600, 4);  // before the eight weeks: carried into them
    PlayDay(record, 1, 20, 300, 9);
    PlayDay(record, 1, 13, 1200, 12);
    PlayDay(record, 1, 8, 90, 15);
    PlayDay(record, 1, 0, 150, 20);
    // Weeks are runs of seven days counted back from today, not calendar weeks, and each takes its
    // latest count. Days 0 to 6 back give 20, days 7 to 13 give 15 (the later of 12 and 15), days
    // 14 to 20 give 9, and the five weeks before them carry the 4 from day 60.
    EXPECT_EQ(record.WordsKnownByWeek(1, 8), (std::vector<int32_t>{4, 4, 4, 4, 4, 9, 15, 20}));
    const std::vector<double> minutes = record.MinutesByDay(1, 14);
    ASSERT_EQ(minutes.size(), 14u);
    EXPECT_DOUBLE_EQ(minutes[0], 20);  // 13 days ago
    // Today is the last entry, so a day lies at 13 minus its distance: 8 days back is index 5, and
    // its 90 seconds are 1.5 minutes.
    EXPECT_DOUBLE_EQ(minutes[5], 1.5);
    EXPECT_DOUBLE_EQ(minutes[13], 2.5);
    EXPECT_DOUBLE_EQ(minutes[12], 0);

    const auto wrongOn = [&](int back, int32_t word, int times) {
        const DateTime now = fake.clock.Now();
        fake.clock.SetNow(DateTime{now.ticks - back * DateTime::kTicksPerDay});
        for (int i = 0; i < times; ++i) record.WordWrongFirst(1, word);
        fake.clock.SetNow(now);
    };
    wrongOn(7, 99, 9);  // a week ago: not this week
    wrongOn(6, 30, 2);
    wrongOn(0, 30, 2);
    wrongOn(0, 5, 3);
    wrongOn(1, 12, 3);
    wrongOn(2, 1, 1);
    wrongOn(2, 2, 1);
    wrongOn(2, 3, 1);
    // Seven days reach from today to six days back, so word 30 has 2 + 2 = 4 and word 99 is left
    // out. Words 5 and 12 follow with 3 each; of the three words with 1, only two fit into the
    // five places.
    EXPECT_EQ(record.MostWrongFirst(1, 7, 5), (std::vector<int32_t>{30, 5, 12, 1, 2}));
    EXPECT_TRUE(record.MostWrongFirst(2, 7, 5).empty());
}

}  // namespace
}  // namespace wr
