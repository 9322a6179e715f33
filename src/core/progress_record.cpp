/*
 * Keeps a per-slot history of play by day, with a daily limit for each slot and the two volumes,
 * as one JSON file in the platform's data folder. Reading is lazy: the accessors and setters go
 * through LoadOnce, so the file is parsed at first use and memory holds the truth from then on.
 * Today hands out the current day's entry for callers to change, and Save writes everything back.
 * The reports at the end are computed from the same day lists, which are kept in ascending day
 * order because several lookups rely on it.
 */
#include "core/progress_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace wr {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of Volume, so the order here must match the enum; the texts are what the
// file stores.
constexpr std::array<const char*, 4> kVolumeNames = {"off", "low", "medium", "full"};

Volume VolumeFromText(const std::string& text) {
    for (size_t i = 0; i < kVolumeNames.size(); ++i)
        if (text == kVolumeNames[i]) return static_cast<Volume>(i);
    throw std::runtime_error("unknown volume \"" + text + "\"");
}

// "2026-01-05" as a day number; throws on anything else.
int32_t DayFromText(const std::string& text) {
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 ||
        month < 1 || month > 12 || day < 1 || day > 31)
        throw std::runtime_error("not a date: \"" + text + "\"");
    return ProgressRecord::DayNumber(DateTime::FromCivil(year, month, day));
}

Json DayToJson(const ProgressDay& d) {
    // Started as an object so that a day without mistakes is written as {} and not as null. JSON
    // keys are text, hence to_string here and stoi on the way back.
    Json wrong = Json::object();
    for (auto [word, count] : d.wrongFirst) wrong[std::to_string(word)] = count;
    return {{"date", ProgressRecord::DateText(d.day)},
            {"secondsPlayed", std::round(d.secondsPlayed * 10) / 10},  // tenths: enough, and short
            {"wordsKnown", d.wordsKnown},
            {"listsPassed", d.listsPassed},
            {"coinsEarned", d.coinsEarned},
            {"wrongFirst", wrong}};
}

// A missing or mistyped field throws, and LoadOnce then treats the whole file as unreadable.
// Negative play time is raised to 0.
ProgressDay DayFromJson(const Json& j) {
    ProgressDay d;
    d.day = DayFromText(j.at("date").get<std::string>());
    d.secondsPlayed = std::max(0.0, j.at("secondsPlayed").get<double>());
    d.wordsKnown = j.at("wordsKnown").get<int32_t>();
    d.listsPassed = j.at("listsPassed").get<int32_t>();
    d.coinsEarned = j.at("coinsEarned").get<int32_t>();
    for (const auto& [word, count] : j.at("wrongFirst").items())
        d.wrongFirst[std::stoi(word)] = count.get<int32_t>();
    return d;
}

}  // namespace

// Whole days since tick 0, with the time of day dropped, so subtracting two day numbers counts
// calendar days: 2.75 days' worth of ticks gives 2.
int32_t ProgressRecord::DayNumber(const DateTime& t) {
    return static_cast<int32_t>(t.ticks / DateTime::kTicksPerDay);
}

std::string ProgressRecord::DateText(int32_t day) {
    return DateTime{int64_t(day) * DateTime::kTicksPerDay}.ToString().substr(0, 10);
}

void ProgressRecord::LoadOnce() {
    if (loaded_) return;
    // Set before reading, so a file that fails is tried once and not again at every call.
    loaded_ = true;
    if (!platform_.dataFolder.Exists(kFileName)) return;
    try {
        const std::optional<Bytes> bytes = platform_.dataFolder.Read(kFileName);
        if (!bytes) throw std::runtime_error("the file cannot be opened");
        const Json j = Json::parse(bytes->begin(), bytes->end());
        // Players and both volumes are parsed into locals first: a bad day or an unknown volume
        // name throws before any of them replaces the values held.
        std::map<int32_t, PlayerProgress> players;
        for (const Json& p : j.at("players")) {
            PlayerProgress& player = players[p.at("slot").get<int32_t>()];
            player.dailyLimitMinutes = p.at("dailyLimitMinutes").get<int32_t>();
            for (const Json& d : p.at("days")) player.days.push_back(DayFromJson(d));
            // Today looks for the current day at the back and WordsKnownByWeek lets the last match
            // win, so the order in the file is not relied on.
            std::sort(player.days.begin(), player.days.end(),
                      [](const auto& a, const auto& b) { return a.day < b.day; });
        }
        const Volume voice = VolumeFromText(j.at("voiceVolume").get<std::string>());
        const Volume effects = VolumeFromText(j.at("effectsVolume").get<std::string>());
        players_ = std::move(players);
        voice_ = voice;
        effects_ = effects;
        progressPageSeen_ = j.at("progressPageSeen").get<bool>();
    } catch (const std::exception& e) {
        platform_.log.Line(std::string("The progress file cannot be read: ") + e.what());
        KeepAside();
    }
}

void ProgressRecord::KeepAside() {
    const std::string aside = MoveAside(platform_.dataFolder, kFileName, platform_.clock.Now());
    if (aside.empty())
        platform_.log.Warning(
            "Cannot move the unreadable progress file aside; the next write replaces it");
    else
        platform_.log.Line("Moved the unreadable progress file to " + aside);
}

// A slot not seen before gets a default entry here, even when the caller only asks, and the next
// Save writes it too.
PlayerProgress& ProgressRecord::Player(int32_t slot) {
    LoadOnce();
    return players_[slot];
}

// Marks the record changed whether or not the caller alters the day. The reference points into the
// vector, so it must not be kept past a later call that may insert or erase days.
ProgressDay& ProgressRecord::Today(int32_t slot) {
    std::vector<ProgressDay>& days = Player(slot).days;
    changed_ = true;
    const int32_t now = today();
    // Asked every frame of play: the day in hand is the last.
    if (!days.empty() && days.back().day == now) return days.back();
    // Old days are dropped only when the current day is not already last. If kDaysKept were 30 and
    // today 130, day 100 would go and day 101 stay.
    std::erase_if(days, [now](const ProgressDay& d) { return d.day <= now - kDaysKept; });
    // A clock put back finds its day among the earlier ones.
    auto at = std::find_if(days.begin(), days.end(),
                           [now](const ProgressDay& d) { return d.day >= now; });
    if (at != days.end() && at->day == now) return *at;
    ProgressDay fresh;
    fresh.day = now;
    // Inserting before the first later day keeps the order: with days 100 and 103 held and today
    // 101, the new one lands between them.
    return *days.insert(at, fresh);
}

// Searches from the back, passing days later than today that a clock set ahead may have left, and
// stops at the first earlier one. Unlike Today it adds no day and marks no change.
double ProgressRecord::SecondsToday(int32_t slot) {
    const std::vector<ProgressDay>& days = Player(slot).days;
    for (auto d = days.rbegin(); d != days.rend() && d->day >= today(); ++d)
        if (d->day == today()) return d->secondsPlayed;
    return 0;
}

// A limit of 0 or less means no limit; 20 minutes is reached at exactly 1200 seconds.
bool ProgressRecord::LimitReached(int32_t slot) {
    const int32_t limit = Player(slot).dailyLimitMinutes;
    return limit > 0 && SecondsToday(slot) >= limit * 60.0;
}

void ProgressRecord::SetDailyLimit(int32_t slot, int32_t minutes) {
    Player(slot).dailyLimitMinutes = minutes;
    changed_ = true;
}

Volume ProgressRecord::voiceVolume() {
    LoadOnce();
    return voice_;
}

Volume ProgressRecord::effectsVolume() {
    LoadOnce();
    return effects_;
}

void ProgressRecord::SetVolume(Volume voice, Volume effects) {
    // Loading must come first, or a later first load would overwrite the new values with those in
    // the file.
    LoadOnce();
    voice_ = voice;
    effects_ = effects;
    changed_ = true;
}

bool ProgressRecord::progressPageSeen() {
    LoadOnce();
    return progressPageSeen_;
}

void ProgressRecord::SetProgressPageSeen() {
    LoadOnce();
    progressPageSeen_ = true;
    changed_ = true;
}

bool ProgressRecord::Save() {
    // Without this, saving before anything was read would replace the stored history with
    // defaults.
    LoadOnce();
    Json players = Json::array();
    for (const auto& [slot, player] : players_) {
        Json days = Json::array();
        for (const ProgressDay& d : player.days) days.push_back(DayToJson(d));
        players.push_back(
            {{"slot", slot}, {"dailyLimitMinutes", player.dailyLimitMinutes}, {"days", days}});
    }
    const Json j = {{"voiceVolume", kVolumeNames[static_cast<size_t>(voice_)]},
                    {"effectsVolume", kVolumeNames[static_cast<size_t>(effects_)]},
                    {"progressPageSeen", progressPageSeen_},
                    {"players", players}};
    const std::string text = j.dump(1);
    try {
        platform_.dataFolder.Write(
            kFileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        // Cleared only after the write succeeded, so a failed save leaves pending changes marked.
        changed_ = false;
        return true;
    } catch (const DataFolderError& e) {
        platform_.log.Warning(std::string("The progress file could not be written: ") + e.what());
        return false;
    }
}

// One total per week, oldest first, each taken from the latest day up to that week's end. For 4
// weeks the ends are today - 21, - 14, - 7 and today. A week without play repeats the earlier
// total; weeks before the first day held give 0.
std::vector<int32_t> ProgressRecord::WordsKnownByWeek(int32_t slot, int weeks) {
    const std::vector<ProgressDay>& days = Player(slot).days;
    std::vector<int32_t> known(size_t(weeks), 0);
    for (int w = 0; w < weeks; ++w) {
        const int32_t end = today() - 7 * (weeks - 1 - w);
        for (const ProgressDay& d : days)
            if (d.day <= end) known[size_t(w)] = d.wordsKnown;
    }
    return known;
}

std::vector<double> ProgressRecord::MinutesByDay(int32_t slot, int count) {
    std::vector<double> minutes(size_t(count), 0);
    // For 7 days this is today - 6, so index 0 is the oldest day and index 6 is today; days
    // without an entry stay 0.
    const int32_t first = today() - (count - 1);
    for (const ProgressDay& d : Player(slot).days)
        if (d.day >= first && d.day <= today())
            minutes[size_t(d.day - first)] = d.secondsPlayed / 60;
    return minutes;
}

// Sums the mistakes of the last `days` days, today included: 7 covers today - 6 to today.
std::vector<int32_t> ProgressRecord::MostWrongFirst(int32_t slot, int days, int count) {
    std::map<int32_t, int32_t> wrong;
    for (const ProgressDay& d : Player(slot).days)
        if (d.day > today() - days && d.day <= today())
            for (auto [word, n] : d.wrongFirst) wrong[word] += n;
    std::vector<std::pair<int32_t, int32_t>> ranked(wrong.begin(), wrong.end());
    // The map yields words in ascending number and the sort is stable, so equal counts keep the
    // lower number first: 4:2, 7:5, 9:2 becomes 7, 4, 9.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int32_t> words;
    for (size_t i = 0; i < ranked.size() && int(i) < count; ++i) words.push_back(ranked[i].first);
    return words;
}

std::string ProgressRecord::ExportCsv(int32_t slot, std::span<const std::string> sightWords) {
    std::string csv = "date,minutes played,words known,lists passed,coins earned,wrong first\n";
    char minutes[32];
    for (const ProgressDay& d : Player(slot).days) {
        std::snprintf(minutes, sizeof minutes, "%.1f", d.secondsPlayed / 60);
        std::string wrong;
        for (auto [word, count] : d.wrongFirst) {
            // A number outside the given word list has no text to show, so it is left out of the
            // export while the record keeps it.
            if (word < 0 || word >= int32_t(sightWords.size())) continue;
            if (!wrong.empty()) wrong += ' ';
            wrong += sightWords[size_t(word)] + ":" + std::to_string(count);
        }
        csv += DateText(d.day) + "," + minutes + "," + std::to_string(d.wordsKnown) + "," +
               std::to_string(d.listsPassed) + "," + std::to_string(d.coinsEarned) + "," + wrong +
               "\n";
    }
    return csv;
}

}  // namespace wr
