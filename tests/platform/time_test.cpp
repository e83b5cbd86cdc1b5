/*
 * Checks calendar arithmetic, reading and writing of dates, and the clock. Most tests compare
 * fixed moments, so they don't depend on when they run. The clock tests replace either the clock
 * itself, through a ManualClock, or the time zone, through the environment.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/time/clock.h"

namespace Platform {
namespace {

TEST(DateTime, FollowsTheGregorianCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    // One second leads to midnight on 29 February, which the 12-hour "h" writes as 12. That day is
    // number 31 + 29 = 60.
    const DateTime leap = DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1.25);
    EXPECT_EQ(leap.ToString("yyyy-MM-dd HH:mm:ss.fff h yy"), "2024-02-29 00:00:00.250 12 24");
    EXPECT_EQ(leap.dayOfYear(), 60);
    EXPECT_EQ(leap.ToLongDateString(), "Thursday, 29 February 2024");
    // 2100 is divisible by 100 but not by 400, so it is no leap year. From answers an impossible
    // date with an empty result, where the constructor throws.
    EXPECT_FALSE(DateTime::From(2100, 2, 29));
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
}

TEST(DateTime, ReadsBackEveryFormItWritesAndNothingImpossible) {
    const DateTime moment(2026, 3, 1, 22, 5, 9);
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(DateTime::Parse(moment.ToShortDateString()), moment.date());
    EXPECT_EQ(DateTime::Parse(moment.ToLongDateString()), moment.date());
    EXPECT_EQ(DateTime::Parse("2026-03-01T22:05:09.5"), moment.AddSeconds(0.5));
    EXPECT_EQ(DateTime::Parse("2026/3/1 22:05"), moment.AddSeconds(-9));
    for (const char* text :
         {"", "soon", "2026-02-30", "2026-03-01T24:00", "2026-03-01 x", "2026-03", "1/1/99999999999"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Clock, AManualClockStandsInWhileItLives) {
    {
        // Local time is three hours behind UTC, so 10:00 here is 13:00 UTC, the 13 * 3600 expected
        // below.
        ManualClock clock(DateTime(1970, 1, 1, 10), TimeSpan::FromHours(-3));
        clock.Advance(90);
        EXPECT_EQ(Clock::Now(), DateTime(1970, 1, 1, 10, 1, 30));
        EXPECT_EQ(Clock::UnixSeconds(), 13 * 3600 + 90);

        clock.SetNow(DateTime(1969, 6, 1));
        EXPECT_EQ(Clock::Now(), DateTime(1969, 6, 1));
        // Setting the time back to 1969 doesn't touch the monotonic clock, which counts only the
        // 90 seconds advanced.
        EXPECT_EQ(Clock::MonotonicSeconds(), 90);
    }
    EXPECT_GT(Clock::UtcNow().year(), 2000);
}

TEST(Clock, LocalTimeFollowsDaylightSaving) {
    // Summer time starts on the last Sunday of March, the 29th in 2026, when 2:00 becomes 3:00. So
    // 1:30 is still one hour ahead of UTC and 3:30 is already two.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(Clock::ToLocal(DateTime(2026, 7, 1, 12)), DateTime(2026, 7, 1, 14));
    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 3, 29, 1, 30)), DateTime(2026, 3, 29, 0, 30));
    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 3, 29, 3, 30)), DateTime(2026, 3, 29, 1, 30));
}

}  // namespace
}  // namespace Platform
