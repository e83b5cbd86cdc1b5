#pragma once

#include <cstdint>
#include <string_view>

#include "platform/time/date_time.h"

/// Sums on the local clock. A text that should be a tick count and is not throws `Platform::FormatError`.
namespace Dorvi::TimeHelper {

/// The first moment of the year 1 for an empty text.
Platform::DateTime TicksToDateTime(std::string_view target);

/// Whole seconds since that tick count; the largest `int` for an empty text.
std::int64_t PassSecond(std::string_view target);

Platform::TimeSpan GetSurplusTime(Platform::DateTime targetTime);
Platform::TimeSpan GetPastTime(Platform::DateTime targetTime);

bool IsToday(Platform::DateTime targetTime);
bool IsYesterday(Platform::DateTime targetTime);

/// The moment `count` units after `origin`, where the count is a decimal text. Throws `Platform::FormatError` when it
/// is no number, or leads outside the calendar.
Platform::DateTime ParseOffset(Platform::DateTime origin, std::string_view count, std::int64_t ticksPerUnit);

}  // namespace Dorvi::TimeHelper
