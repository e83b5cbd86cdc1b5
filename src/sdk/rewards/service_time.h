#pragma once

#include "platform/time/clock.h"

namespace Sdk {

/// Whether a time of the rewards service, in milliseconds since 1970-01-01 00:00 UTC, falls on today's local date.
inline bool IsToday(int64_t time) {
    const auto utc = Platform::DateTime::UnixEpoch() + Platform::TimeSpan::FromMilliseconds(static_cast<double>(time));
    return Platform::Clock::ToLocal(utc).date() == Platform::Clock::Now().date();
}

}  // namespace Sdk
