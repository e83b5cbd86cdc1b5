#pragma once

#include <atomic>

#include "platform/time/date_time.h"

namespace Platform {

/// The only source of time: the system's clocks, or a `ManualClock` while one lives. Any thread may ask.
namespace Clock {

/// Seconds since an arbitrary start. It never goes back, whatever happens to the date.
double MonotonicSeconds();

/// The local date and time.
DateTime Now();
DateTime UtcNow();

DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// Since 1970-01-01 00:00 UTC.
std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();

}  // namespace Clock

/// A clock that moves only when told to, in a zone of fixed offset. It replaces the system's for as long as it lives.
class ManualClock {
public:
    explicit ManualClock(DateTime localNow = DateTime(2026, 3, 1, 10), TimeSpan utcOffset = {});
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(TimeSpan span);
    void Advance(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

    /// Changes the date as a user would: monotonic time stays where it is.
    void SetNow(DateTime localNow) { m_StartTicks = localNow.ticks() - m_ElapsedTicks; }

    DateTime now() const { return DateTime(m_StartTicks + m_ElapsedTicks); }
    TimeSpan elapsed() const { return TimeSpan(m_ElapsedTicks); }
    TimeSpan utcOffset() const { return m_UtcOffset; }

private:
    std::atomic<std::int64_t> m_StartTicks;
    std::atomic<std::int64_t> m_ElapsedTicks = 0;
    TimeSpan m_UtcOffset;
    const ManualClock* m_Replaced;
};

}  // namespace Platform
