#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

// A time stamp is the milliseconds since 1970-01-01 00:00 as a decimal text, on the local clock unless its name says
// "Uni". A text that should be one and is not throws `Platform::FormatError`.
namespace Dorvi::CustomExtensions {

/// Ticks, despite its name.
inline constexpr std::int64_t Jan1st1970Ms = Platform::DateTime::UnixEpoch().ticks();

/// What `CheckIsNewDay` answers when it has no earlier date to count from.
inline constexpr int kNeverCheckedDays = 999999;
inline constexpr int kUnreadableDate = -1;

/// A clock set back by up to this many days is taken as it is: a day already counted is simply not new again. A
/// stored date further ahead of today than this was written by a clock set far ahead, and is damage.
inline constexpr int kMostDaysBack = 30;

/// Milliseconds since 1970: of the UTC clock, or of a tick count.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeMillis(std::int64_t ticks);

/// Now, rounded to the nearest millisecond or, with "Sec", second.
std::string GetTimeStamp();
std::string GetTimeStampSec();
std::string GetTimeStampUni();
std::string GetTimeStampUniSec();

/// In whole seconds, unlike the form without an argument.
std::string GetTimeStamp(Platform::DateTime dt);

Platform::DateTime GetTimeFromTimestamp(std::string_view timestamp);

/// Whole seconds from the stamp to now.
std::int64_t GetSecFromTimestamps(std::string_view timestamp);

/// True while the stamp has *not* passed. False for an empty text.
bool GetIsPassTimeStamp(std::string_view timestamp);

std::string GetNextDayStartTimeStamp();
std::string GetTimeStampAfterSec(std::string_view timestamp, int sec);

/// The time left as "HH:MM:SS". Whole days are not shown.
std::string GetFormatTimeString2NextDay();
std::string GetFormatTimeString2TargetTime(std::string_view timeStamp);

/// Runs the function and logs how many milliseconds it took.
void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& run);

/// The days since the date that the preferences hold under `dayKey`, which then becomes today. A date in the future
/// gives a negative count and stays, unless it lies more than `kMostDaysBack` days ahead: then it is damage, and is
/// dated today with a warning, and the count is 0.
int CheckIsNewDay(std::string_view dayKey);

}  // namespace Dorvi::CustomExtensions
