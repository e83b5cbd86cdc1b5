/*
 * Feeds seconds and day numbers to the time formatting helpers and compares whole texts, first
 * with bare keys as unit words and finally with a small parsed table.
 */
#include "resources/language/date_format_helper.h"

#include "resources/language/language_table.h"
#include "support/platform/platform_test.h"
#include "support/resources/table_text.h"

namespace Dorvi {
namespace {

using namespace DateFormatHelper;

/// The language table is empty, so every word shows as its key.
class DateFormatTest : public Testing::PlatformTest {
protected:
    // Looking up a key the table lacks logs a warning, which these tests cause on purpose.
    DateFormatTest() { m_Log.Allow(""); }
};

TEST_F(DateFormatTest, TheUnitsChangeAtAMinuteAnHourAndADay) {
    // The values sit on or next to a change of unit. The last is 86400 + 2 * 3600 + 3 * 60 + 4, so
    // 1 day, 2 hours, 3 minutes and 4 seconds, of which the short forms keep the first one or two.
    const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
        {0, "0Second", "0M0S", "00:00", "0Second"},
        {59, "59Second", "0M59S", "00:59", "59Second"},
        {60, "1Minute", "1M0S", "01:00", "1Minute0Second"},
        {3600, "1Hours", "1H0M", "01:00", "1HoursEx0Minute0Second"},
        {86399, "23Hours", "23H59M", "23:59", "23HoursEx59Minute59Second"},
        {93784, "1Day", "1D2H", "1:02", "1Day2HoursEx3Minute4Second"},
    };
    for (const auto& [t, one, two, digits, all] : cases) {
        EXPECT_EQ(FormatMaxUnitDayOutOne(t), one);
        EXPECT_EQ(FormatMaxUnitDayOutTwo(t), two);
        EXPECT_EQ(FormatMaxUnitTimeOutTwo(t), digits);
        EXPECT_EQ(FormatRemainTime(t), all);
    }
    EXPECT_EQ(FormatColorMaxUnitDayOutTwo(3660), "[a1ee3e]1[-]Hours[a1ee3e]1[-]Minute");
    EXPECT_EQ(FormatColorMaxUnitDayOutTwoEx(86400), "[a1ee3e]1Day0HoursEx[-]");
}

TEST_F(DateFormatTest, AClockTextShowsHoursWhenThereAreAny) {
    EXPECT_EQ(FormatTime(65), "01:05");
    EXPECT_EQ(FormatTime(65, true), "00:01:05");
    // Hours do not roll over into days: 93784 seconds hold 24 + 2 hours. For -65 the sign goes to
    // both parts, -1 minute and -5 seconds.
    EXPECT_EQ(FormatTime(93784), "26:03:04");
    EXPECT_EQ(FormatTime(-65), "-01:-05");
}

TEST_F(DateFormatTest, DaysAreSpelledOut) {
    for (const auto& [number, text] : {std::pair{0, ""}, {10, "Ten"}, {11, "TenOne"}, {20, "TwoTen"}, {21, "TwoOne"}}) {
        EXPECT_EQ(FormatCaseDayNum(number), text);
    }
    EXPECT_EQ(FormatDateDayNum(1), "UI_Summon_Today");
    EXPECT_EQ(FormatDateDayNum(2), "UI_Summon_Tomorrow");
}

TEST_F(DateFormatTest, TheDayAfterTomorrowCountsTheDaysBetween) {
    TDLanguageTable::Parse(Testing::TableText(
        ",", {"UI_Summon_Days,in {0} days", "UI_Summon_Tomorrow,tomorrow", "One,one", "Two,two", "Ten,ten"}));
    // Day 1 is today, so the text counts one less than the number given: day 3 is in two days, and
    // day 12 needs the words for 11.
    const std::pair<int, const char*> cases[] = {
        {2, "tomorrow"}, {3, "in two days"}, {11, "in ten days"}, {12, "in tenone days"}, {21, "in twoten days"},
    };
    for (const auto& [day, text] : cases) EXPECT_EQ(FormatDateDayNum(day), text) << day;
}

}  // namespace
}  // namespace Dorvi
