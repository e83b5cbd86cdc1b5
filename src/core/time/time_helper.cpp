/*
 * Measures the span between a moment and the local clock, compares dates, and reads moments from
 * decimal texts. `ParseOffset` does the range checks for the text readers.
 */
#include "core/time/time_helper.h"

#include <limits>

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/time/clock.h"

namespace Dorvi::TimeHelper {

using Platform::DateTime;
using Platform::TimeSpan;
namespace Clock = Platform::Clock;

DateTime TicksToDateTime(std::string_view target) {
    return target.empty() ? DateTime() : ParseOffset(DateTime(), target, 1);
}

std::int64_t PassSecond(std::string_view target) {
    // No recorded moment counts as very long ago.
    if (target.empty()) return std::numeric_limits<int>::max();
    return GetPastTime(TicksToDateTime(target)).ticks() / Platform::kTicksPerSecond;
}

TimeSpan GetSurplusTime(DateTime targetTime) {
    return targetTime - Clock::Now();
}

TimeSpan GetPastTime(DateTime targetTime) {
    return Clock::Now() - targetTime;
}

bool IsToday(DateTime targetTime) {
    return targetTime.date() == Clock::Now().date();
}

// Moving the target on by a day leaves one date comparison: yesterday 23:59 becomes today 23:59.
bool IsYesterday(DateTime targetTime) {
    return IsToday(targetTime.AddDays(1));
}

DateTime ParseOffset(DateTime origin, std::string_view count, std::int64_t ticksPerUnit) {
    const DateTime end = DateTime(9999, 12, 31).AddDays(1);
    const std::optional<std::int64_t> units = Platform::ParseInt64(count);
    // The limits are compared in units, before the multiplication below, so that its product
    // cannot overflow. From the year 1 the lower limit is 0, so a negative count is refused.
    if (!units || *units < -origin.ticks() / ticksPerUnit || *units >= (end - origin).ticks() / ticksPerUnit) {
        throw Platform::FormatError(fmt::format("\"{}\" is not a time stamp", count));
    }
    return origin + TimeSpan(*units * ticksPerUnit);
}

}  // namespace Dorvi::TimeHelper
