/*
 * Turns moments into decimal time stamps and back, formats countdowns, times a function and counts
 * the days between checks. Writing goes through `Stamp` or a plain division, reading through
 * `TimeHelper::ParseOffset`, and both count from 1970. Except in `CheckIsNewDay`, which reads and
 * writes the preferences, nothing is kept between calls.
 */
#include "core/time/time_extensions.h"

#include "core/time/time_helper.h"
#include "platform/console.h"
#include "platform/preferences.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"

namespace Dorvi::CustomExtensions {
namespace {

using Platform::DateTime;
using Platform::kTicksPerMillisecond;
using Platform::kTicksPerSecond;
namespace Clock = Platform::Clock;

/// Rounds to the nearest unit, and a tie to the even one.
std::string Stamp(DateTime moment, std::int64_t ticksPerUnit = kTicksPerMillisecond) {
    // The epoch is a whole number of units, so the remainder of the raw ticks is the part to
    // round. In seconds, 1.5 gives 1 unit and a tie, and as 1 is odd it becomes 2; 2.5 stays 2.
    const std::int64_t units = moment.ticks() / ticksPerUnit - Jan1st1970Ms / ticksPerUnit;
    const std::int64_t twiceRest = moment.ticks() % ticksPerUnit * 2;
    const bool roundsUp = twiceRest > ticksPerUnit || (twiceRest == ticksPerUnit && units % 2 != 0);
    return std::to_string(roundsUp ? units + 1 : units);
}

// Strictly after now: at exactly 00:00 this is the midnight a full day later.
DateTime NextMidnight() {
    return Clock::Now().date().AddDays(1);
}

// With 25 hours left the text is "01:00:00".
std::string FormatTimeUntil(DateTime target) {
    const Platform::TimeSpan left = TimeHelper::GetSurplusTime(target);
    return Platform::Format("{0:D2}:{1:D2}:{2:D2}", left.hours(), left.minutes(), left.seconds());
}

}  // namespace

std::int64_t CurrentTimeMillis() {
    return Clock::UnixMilliseconds();
}

// Cuts off a part of a millisecond, where `Stamp` rounds it.
std::int64_t CurrentTimeMillis(std::int64_t ticks) {
    return (ticks - Jan1st1970Ms) / kTicksPerMillisecond;
}

std::string GetTimeStamp() {
    return Stamp(Clock::Now());
}

std::string GetTimeStampSec() {
    return Stamp(Clock::Now(), kTicksPerSecond);
}

std::string GetTimeStampUni() {
    return Stamp(Clock::UtcNow());
}

std::string GetTimeStampUniSec() {
    return Stamp(Clock::UtcNow(), kTicksPerSecond);
}

// One minute after the epoch gives "60", which `GetTimeFromTimestamp` would read as 60
// milliseconds.
std::string GetTimeStamp(DateTime dt) {
    return std::to_string((dt.ticks() - Jan1st1970Ms) / kTicksPerSecond);
}

DateTime GetTimeFromTimestamp(std::string_view timestamp) {
    return TimeHelper::ParseOffset(DateTime::UnixEpoch(), timestamp, kTicksPerMillisecond);
}

// Negative for a stamp still to come, and cut towards zero: 1.5 seconds ahead gives -1.
std::int64_t GetSecFromTimestamps(std::string_view timestamp) {
    return TimeHelper::GetPastTime(GetTimeFromTimestamp(timestamp)).ticks() / kTicksPerSecond;
}

// Now passes through its own stamp, so both sides are whole milliseconds. A stamp equal to now
// counts as passed.
bool GetIsPassTimeStamp(std::string_view timestamp) {
    return !timestamp.empty() && GetTimeFromTimestamp(GetTimeStamp()) < GetTimeFromTimestamp(timestamp);
}

std::string GetNextDayStartTimeStamp() {
    return Stamp(NextMidnight());
}

std::string GetTimeStampAfterSec(std::string_view timestamp, int sec) {
    return Stamp(GetTimeFromTimestamp(timestamp).AddSeconds(sec));
}

std::string GetFormatTimeString2NextDay() {
    return FormatTimeUntil(NextMidnight());
}

std::string GetFormatTimeString2TargetTime(std::string_view timeStamp) {
    return FormatTimeUntil(GetTimeFromTimestamp(timeStamp));
}

// The monotonic clock keeps a change of the system time out of the result. If `run` throws,
// nothing is logged.
void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& run) {
    const double start = Clock::MonotonicSeconds();
    run();
    const auto elapsed = Platform::TimeSpan::FromSeconds(Clock::MonotonicSeconds() - start);
    Platform::Console::Info(Platform::Format("{0} 运行用时 : {1} ", tag, elapsed.totalMilliseconds()));
}

int CheckIsNewDay(std::string_view dayKey) {
    // Read once, so that the count and the stored date agree even when midnight passes during the
    // call.
    const DateTime today = Clock::Now().date();
    const std::string stored = Platform::Preferences::GetString(dayKey);
    const std::optional<DateTime> last = DateTime::Parse(stored);
    int days = last ? (today - *last).days() : stored.empty() ? kNeverCheckedDays : kUnreadableDate;
    // A date 30 days ahead gives -30 and is accepted; 31 days ahead gives -31 and is damage.
    const bool isDamaged = last && days < -kMostDaysBack;
    if (isDamaged) {
        Platform::Console::Warning(Platform::Format(
            "The day {0} that the preferences hold under {1} lies after today and is dated today", stored, dayKey));
        days = 0;
    }
    // A count of 0 needs no write. From -1 to -30 the later date stays, so the count turns
    // positive only once today has gone past it.
    if (!last || days >= 1 || isDamaged) Platform::Preferences::SetString(dayKey, today.ToShortDateString());
    return days;
}

}  // namespace Dorvi::CustomExtensions
