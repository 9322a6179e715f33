/*
 * Converts between calendar dates and 100-ns ticks, and supplies the game's real and hand-driven
 * clocks. FromCivil and ToString rest on a pair of opposite day-count conversions, which must keep
 * the same offsets. SystemClock takes the date from the wall clock but measures elapsed and frame
 * time on the steady clock, so changing the device's date does not disturb them.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace wr {

namespace {

// Days from 0001-01-01 to the given date (Howard Hinnant's days_from_civil, shifted).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts a leap day last: 2024-02-29 becomes day 365,
    // counted from 0, of year 2023.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
    // era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(int64_t daysSince0001, int64_t& y, unsigned& m, unsigned& d) {
    // Day 0 becomes z = 306, the days from 0000-03-01 to 0001-01-01. It then gives yoe 0, doy 306
    // and mp 10, and so 1 January of year 1.
    const int64_t z = daysSince0001 - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing. For doe 1460, a leap day, 1459 / 365
    // gives year 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // The parts are summed without range checks, so 75 seconds carry over as 1 minute 15.
    return {days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                second * kTicksPerSecond,
            kind};
}

DateTime DateTime::AddMinutes(double minutes) const {
    // Rounds to the nearest tick and keeps the kind; half a minute is 300,000,000 ticks.
    return {ticks + std::llround(minutes * kTicksPerMinute), kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + std::llround(seconds * kTicksPerSecond), kind};
}

// MoveAside cuts the first 19 characters and splits their digits after the eighth, so the field
// order and zero padding must stay. Ticks must not be negative.
std::string DateTime::ToString() const {
    const int64_t days = ticks / kTicksPerDay;
    const int64_t rest = ticks % kTicksPerDay;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld.%07lld",
                  static_cast<long long>(y), m, d, static_cast<long long>(rest / kTicksPerHour),
                  static_cast<long long>(rest / kTicksPerMinute % 60),
                  static_cast<long long>(rest / kTicksPerSecond % 60),
                  static_cast<long long>(rest % kTicksPerSecond));
    return text;
}

// start_ is declared before lastFrame_, so it is already set when copied.
SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()), lastFrame_(start_) {}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch / 1'000'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t utcTicks = DateTime::FromCivil(1970, 1, 1).ticks + sinceEpoch / 100;
    // The offset is looked up for this very instant, so daylight saving is included. At two hours
    // east of UTC it adds 7200 * 10,000,000 ticks.
    return {utcTicks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond,
            DateTimeKind::Local};
}

double SystemClock::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SystemClock::BeginFrame() {
    // One reading serves as both the end of this frame and the start of the next, so no time is
    // lost between them.
    const auto now = std::chrono::steady_clock::now();
    frameSeconds_ = std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
}

void SystemClock::SkipFrame() {
    lastFrame_ = std::chrono::steady_clock::now();
    frameSeconds_ = 0;
}

void FakeClock::Advance(double seconds) {
    now_ = now_.AddSeconds(seconds);
    sinceStart_ += seconds;
    frameSeconds_ = static_cast<float>(seconds);
}

}  // namespace wr
