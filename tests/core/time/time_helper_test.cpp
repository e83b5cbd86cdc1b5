/*
 * Checks date comparisons, stamps, countdowns and the new-day check against a clock that stands
 * still until a test moves it. Stamps travel as decimal text, in milliseconds or seconds depending
 * on the function, and are read either in local or in universal time. CheckIsNewDay also keeps the
 * last day it saw in the preferences, so the results of its calls depend on their order.
 */
#include "core/time/time_helper.h"

#include "core/time/time_extensions.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using namespace CustomExtensions;
using Platform::DateTime;
using Platform::TimeSpan;
using TimeHelperTest = Testing::PlatformTest;

TEST_F(TimeHelperTest, TodayAndYesterdayAreWholeDates) {
    m_Clock.SetNow(DateTime(2026, 3, 1, 10));
    EXPECT_TRUE(TimeHelper::IsToday(DateTime(2026, 3, 1, 23)));
    // Shares only the day number with 1 March, so comparing days without months would pass it.
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2026, 2, 1)));
    EXPECT_TRUE(TimeHelper::IsYesterday(DateTime(2026, 2, 28, 23)));
    m_Clock.SetNow(DateTime(2026, 3, 2));
    // Yesterday's day and month in the wrong year must fail too.
    EXPECT_FALSE(TimeHelper::IsYesterday(DateTime(2025, 3, 1)));
}

TEST_F(TimeHelperTest, PassedSecondsAreTruncated) {
    const std::string ticks = std::to_string(m_Clock.now().ticks());
    const std::string stamp = GetTimeStamp();
    m_Clock.Advance(90.9);
    EXPECT_EQ(TimeHelper::PassSecond(ticks), 90);
    EXPECT_EQ(GetSecFromTimestamps(stamp), 90);
    // Empty text counts as the longest possible wait, the largest int, while GetTimeFromTimestamp
    // below throws on it.
    EXPECT_EQ(TimeHelper::PassSecond(""), 2147483647);
    for (const char* text : {"", "soon", "9223372036854775807"}) {
        EXPECT_THROW(GetTimeFromTimestamp(text), Platform::FormatError) << text;
    }
}

TEST_F(TimeHelperTest, StampsTellLocalFromUniversalAndRoundTiesToEven) {
    // At one hour ahead of universal time, 01:00 local is the universal epoch. After 2.5 seconds
    // the local stamp is 3600000 + 2500 and the universal one 2500, and 2.5 rounds to the even 2.
    Platform::ManualClock clock(DateTime(1970, 1, 1, 1), TimeSpan::FromHours(1));
    clock.Advance(2.5);
    EXPECT_EQ(GetTimeStamp(), "3602500");
    EXPECT_EQ(GetTimeStampUni(), "2500");
    EXPECT_EQ(GetTimeStampUniSec(), "2");
    clock.Advance(1);
    // 3603.5 rounds to the even 3604, while the overload that is given a time cuts the fraction
    // and yields 3603.
    EXPECT_EQ(GetTimeStampSec(), "3604");
    EXPECT_EQ(GetTimeStamp(clock.now()), "3603");
    EXPECT_EQ(GetNextDayStartTimeStamp(), "86400000");
}

TEST_F(TimeHelperTest, CountsDownToAStampAndToMidnight) {
    m_Clock.SetNow(DateTime(2026, 12, 31, 23, 59, 30));
    EXPECT_EQ(GetFormatTimeString2NextDay(), "00:00:30");

    const std::string end = GetTimeStampAfterSec(GetTimeStamp(), 3725);
    EXPECT_EQ(GetFormatTimeString2TargetTime(end), "01:02:05");
    // True while the stamp still lies ahead, false from the moment the clock reaches it.
    EXPECT_TRUE(GetIsPassTimeStamp(end));
    m_Clock.Advance(3725);
    EXPECT_FALSE(GetIsPassTimeStamp(end));
    EXPECT_FALSE(GetIsPassTimeStamp(""));
}

TEST_F(TimeHelperTest, ANewDayCountsOnceAndTurningTheClockBackGainsNothing) {
    // The first call finds no stored day and gives 999999. Going back to the 9th gives -2 but
    // leaves the 11th stored, so the 11th gives 0 again and the 14th gives 3. The hour falls as
    // the day rises, so 10 to 11 is only 23 hours and still counts as one day.
    for (const auto& [day, expected] : {std::pair{10, 999999}, {10, 0}, {11, 1}, {11, 0}, {9, -2}, {11, 0}, {14, 3}}) {
        m_Clock.SetNow(DateTime(2026, 3, day, 23 - day));
        EXPECT_EQ(CheckIsNewDay("key"), expected) << day;
    }
    // An unreadable entry gives -1 once and is replaced by the current day.
    Platform::Preferences::SetString("key", "garbage");
    EXPECT_EQ(CheckIsNewDay("key"), -1);
    EXPECT_EQ(CheckIsNewDay("key"), 0);
}

}  // namespace
}  // namespace Dorvi
