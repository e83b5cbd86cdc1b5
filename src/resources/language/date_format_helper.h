#pragma once

#include <cstdint>
#include <string>

/// Durations and day counts as the player reads them. `t` is in seconds; words and units come from the language table.
namespace Dorvi::DateFormatHelper {

/// The word for 1 to 10; empty for any other number.
std::string FormatCaseOneToTen(int dayNum);

/// A number up to 109 spelled from those words: 12 is "Ten" "Two", 20 is "Two" "Ten", 21 is "Two" "One".
std::string FormatCaseDayNum(int dayNum);

/// Day 1 is today, day 2 tomorrow, and later ones are so many days away.
std::string FormatDateDayNum(int dayNum);

/// The largest unit that the duration reaches, alone.
std::string FormatMaxUnitDayOutOne(std::int64_t t);

/// The two largest units, and at the least minutes and seconds: "1d5h". The others spell the units out and mark the
/// numbers, or the whole, with a colour.
std::string FormatMaxUnitDayOutTwo(std::int64_t t);
std::string FormatColorMaxUnitDayOutTwo(std::int64_t t);
std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t t);

/// The same two units as bare numbers: "1:05" for days and hours, else "01:05".
std::string FormatMaxUnitTimeOutTwo(std::int64_t t);

/// Every unit from the largest down to seconds.
std::string FormatRemainTime(std::int64_t t);

/// "01:02:05", or "02:05" when there are no hours and `showHour` is off.
std::string FormatTime(int seconds, bool showHour = false);

}  // namespace Dorvi::DateFormatHelper
