/*
 * Splits a number of seconds into days, hours, minutes and seconds and joins the counts with words
 * from the language table. `LargestUnit` picks where to begin, `Count` gives the number for a
 * unit, and the public functions differ in how many units they show, in the keys and in the
 * layout. Day numbers are spelled separately, from the words for one to ten.
 */
#include "resources/language/date_format_helper.h"

#include <array>

#include "platform/text/format.h"
#include "resources/language/language_table.h"

namespace Dorvi::DateFormatHelper {
namespace {

using Platform::Format;

// The order, from large to small, matters: the values index the tables below, and `unit + 1` is
// taken as the next smaller unit.
enum Unit { kDays, kHours, kMinutes, kSeconds };

/// Language keys by `Unit`.
using UnitKeys = std::array<std::string_view, 4>;
constexpr UnitKeys kLetters = {"D", "H", "M", "S"};
constexpr UnitKeys kWords = {"Day", "Hours", "Minute", "Second"};
constexpr UnitKeys kWordsEx = {"Day", "HoursEx", "Minute", "Second"};

constexpr std::array<std::int64_t, 4> kSecondsIn = {86400, 3600, 60, 1};

/// The whole units that are left once the larger ones are taken out.
std::int64_t Count(std::int64_t t, int unit) {
    // For 93784 the hours are 93784 % 86400 = 7384, and 7384 / 3600 = 2. Days have no larger unit
    // to take out, and `unit - 1` would leave the table.
    return (unit == kDays ? t : t % kSecondsIn[unit - 1]) / kSecondsIn[unit];
}

/// The largest unit that the duration reaches, going no lower than `smallest`.
int LargestUnit(std::int64_t t, Unit smallest) {
    int unit = kDays;
    while (unit < smallest && t < kSecondsIn[unit]) ++unit;
    return unit;
}

std::string FormatOne(std::int64_t t, int unit, const UnitKeys& keys) {
    return Format("{0}{1}", Count(t, unit), TDLanguageTable::Get(keys[unit]));
}

std::string FormatTwo(std::int64_t t, std::string_view format, const UnitKeys& keys) {
    // Stopping at minutes keeps `unit + 1` inside the tables. 45 seconds thus give 0 minutes and
    // 45 seconds.
    const int unit = LargestUnit(t, kMinutes);
    return Format(format, Count(t, unit), TDLanguageTable::Get(keys[unit]), Count(t, unit + 1),
                  TDLanguageTable::Get(keys[unit + 1]));
}

}  // namespace

std::string FormatCaseOneToTen(int dayNum) {
    constexpr std::string_view kKeys[] = {"One", "Two",   "Three", "Four", "Five",
                                          "Six", "Seven", "Eight", "Nine", "Ten"};
    return 1 <= dayNum && dayNum <= std::ssize(kKeys) ? TDLanguageTable::Get(kKeys[dayNum - 1]) : "";
}

std::string FormatCaseDayNum(int dayNum) {
    if (dayNum <= 10) return FormatCaseOneToTen(dayNum);
    const int ones = dayNum % 10;
    // From 11 to 19 the first word is that for ten, not for one. A last digit of 0 has no word of
    // its own, so 30 ends in the word for ten.
    return FormatCaseOneToTen(dayNum < 20 ? 10 : dayNum / 10) + FormatCaseOneToTen(ones == 0 ? 10 : ones);
}

std::string FormatDateDayNum(int dayNum) {
    if (dayNum == 1) return TDLanguageTable::Get("UI_Summon_Today");
    if (dayNum == 2) return TDLanguageTable::Get("UI_Summon_Tomorrow");
    // Day 1 is today, so day 3 is 2 days away.
    return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(dayNum - 1));
}

std::string FormatMaxUnitDayOutOne(std::int64_t t) {
    return FormatOne(t, LargestUnit(t, kSeconds), kWords);
}

std::string FormatMaxUnitDayOutTwo(std::int64_t t) {
    return FormatTwo(t, "{0}{1}{2}{3}", kLetters);
}

std::string FormatColorMaxUnitDayOutTwo(std::int64_t t) {
    return FormatTwo(t, "[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", kWords);
}

std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t t) {
    return FormatTwo(t, "[a1ee3e]{0}{1}{2}{3}[-]", kWordsEx);
}

std::string FormatMaxUnitTimeOutTwo(std::int64_t t) {
    const int unit = LargestUnit(t, kMinutes);
    // 90000 seconds are 1 day and 1 hour, "1:01"; 65 seconds are "01:05".
    return Format(unit == kDays ? "{0}:{1:D2}" : "{0:D2}:{1:D2}", Count(t, unit), Count(t, unit + 1));
}

std::string FormatRemainTime(std::int64_t t) {
    std::string text;
    // Units of zero in between are kept: 86405 gives 1 day, 0 hours, 0 minutes and 5 seconds. A
    // duration of 0 still gives its seconds.
    for (int unit = LargestUnit(t, kSeconds); unit <= kSeconds; ++unit) text += FormatOne(t, unit, kWordsEx);
    return text;
}

std::string FormatTime(int seconds, bool showHour) {
    // Not taken through `Count`, which would remove whole days: 90000 seconds show as "25:00:00".
    const std::int64_t hours = seconds / kSecondsIn[kHours];
    // The short format picks its arguments by index, so the hours are passed but not shown.
    return Format(hours != 0 || showHour ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", hours, Count(seconds, kMinutes),
                  Count(seconds, kSeconds));
}

}  // namespace Dorvi::DateFormatHelper
