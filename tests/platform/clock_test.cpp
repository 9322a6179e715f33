/*
 * Checks that dates map to ticks counted from 0001-01-01, that added minutes carry into the next
 * day, month or year, and that the system clock reports local time.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(DateTime, CivilDatesMatchTheTickCountsOfTheSaveFormat) {
    // 0001-01-01 is tick 0; the Unix epoch is 621355968000000000 ticks.
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
    // 719162 days of 864000000000 ticks each lie between the two dates.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, 621355968000000000);
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 29, 23, 59, 59).ToString(),
              "2024-02-29 23:59:59.0000000");
}

TEST(DateTime, ArithmeticCrossesMidnightAndMonthEnds) {
    const DateTime lastMinute = DateTime::FromCivil(2026, 1, 31, 23, 55);
    EXPECT_EQ(lastMinute.AddMinutes(10).ToString(), "2026-02-01 00:05:00.0000000");
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 31, 23, 0).AddMinutes(90).ToString(),
              "2027-01-01 00:30:00.0000000");
    // The result is first minus second, so an earlier first argument gives a negative count.
    EXPECT_EQ(TicksBetween(lastMinute, lastMinute.AddMinutes(10)), -10 * DateTime::kTicksPerMinute);
}

TEST(SystemClock, NowIsLocalAndMovesForward) {
    SystemClock clock;
    const DateTime a = clock.Now();
    const DateTime b = clock.Now();
    EXPECT_EQ(a.kind, DateTimeKind::Local);
    // Equality is allowed, as both readings can fall on one tick.
    EXPECT_LE(a.ticks, b.ticks);
    EXPECT_GT(a.ticks, DateTime::FromCivil(2020, 1, 1).ticks);
}

}  // namespace
}  // namespace wr
