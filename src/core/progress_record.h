#pragma once
// The daily record of each player, for the parent's view of progress over time, the daily play
// limit, and the device's volume: the file progress.json beside the save. It is a file of its own,
// so the save file stays as every version of the game reads it.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/platform.h"

namespace wr {

// One day played by one player.
struct ProgressDay {
    int32_t day = 0;           // days since 0001-01-01, local date (DayNumber)
    double secondsPlayed = 0;  // play on the player's screens
    int32_t wordsKnown = 0;    // words with a status above 2, when the day was last written
    int32_t listsPassed = 0;   // lists "passed" or "review" (passed once, now being reviewed)
    int32_t coinsEarned = 0;   // coins that came in while playing; gifts in the portal do not
    std::map<int32_t, int32_t> wrongFirst;  // word index -> answers wrong first in the quizzes
};

struct PlayerProgress {
    int32_t dailyLimitMinutes = 0;  // 0: no limit
    std::vector<ProgressDay> days;  // oldest first, one per day played
};

// How loud the voice or the effects play, kept per device.
enum class Volume { Off, Low, Medium, Full };

class ProgressRecord {
  public:
    static constexpr std::string_view kFileName = "progress.json";
    // The days kept for a player: two years.
    static constexpr int32_t kDaysKept = 731;
    // The daily limits a parent may choose, in minutes; 0 is off.
    static constexpr int32_t kDailyLimits[] = {0, 15, 30, 45, 60};

    explicit ProgressRecord(Platform& platform) : platform_(platform) {}

    // Reads the file once, on first use. A file that cannot be read is kept aside under a name
    // that says when, and the record starts empty: play goes on.
    PlayerProgress& Player(int32_t slot);
    // The player's entry for today, added if missing; days older than two years are dropped.
    ProgressDay& Today(int32_t slot);
    // Today's play so far, without adding a day.
    double SecondsToday(int32_t slot);
    // True when the player has a limit and today's play has reached it.
    bool LimitReached(int32_t slot);
    void SetDailyLimit(int32_t slot, int32_t minutes);

    Volume voiceVolume();
    Volume effectsVolume();
    void SetVolume(Volume voice, Volume effects);
    // Whether the parent has opened the progress page on this device: the portal's hint until then.
    bool progressPageSeen();
    void SetProgressPageSeen();

    // Words known at the end of each of the last `weeks` weeks, oldest first, the last week
    // ending today: what the latest day played by then wrote, 0 before any.
    std::vector<int32_t> WordsKnownByWeek(int32_t slot, int weeks);
    // Minutes played on each of the last `days` days, oldest first, the last today.
    std::vector<double> MinutesByDay(int32_t slot, int days);
    // The words answered wrong first most often over the last `days` days, at most `count`, the
    // most often first (the earlier word first among equals).
    std::vector<int32_t> MostWrongFirst(int32_t slot, int days, int count);

    // A quiz's right answer that came after a wrong one.
    void WordWrongFirst(int32_t slot, int32_t word) { ++Today(slot).wrongFirst[word]; }

    // Writes the whole file in place of the old one; false (and a warning) when it cannot.
    bool Save();
    // Save() when anything changed since the last write.
    bool SaveIfChanged() { return !changed_ || Save(); }

    // One line a day played: date, minutes, words known, lists passed, coins earned, and the
    // words answered wrong first ("said:2 the:1"), for the parent's export.
    std::string ExportCsv(int32_t slot, std::span<const std::string> sightWords);

    // The local date of a moment as a day number, and back as "2026-01-05".
    static int32_t DayNumber(const DateTime& t);
    static std::string DateText(int32_t day);
    int32_t today() const { return DayNumber(platform_.clock.Now()); }

  private:
    void LoadOnce();
    void KeepAside();

    Platform& platform_;
    bool loaded_ = false;
    std::map<int32_t, PlayerProgress> players_;  // by slot
    Volume voice_ = Volume::Full, effects_ = Volume::Full;
    bool progressPageSeen_ = false;
    bool changed_ = false;  // since the last write; any day handed out for changing counts
};

}  // namespace wr
