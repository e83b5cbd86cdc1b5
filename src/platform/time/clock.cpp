/*
 * Answers what time it is from the system's clocks or from the ManualClock that s_Manual points
 * to. Each query looks at that pointer first. The system side starts from UTC and adds the zone's
 * offset, while a ManualClock holds local time and has its offset taken off.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <ctime>

namespace Platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

std::atomic<const ManualClock*> s_Manual = nullptr;

TimeSpan UtcOffsetAt(DateTime utc) {
    if (const ManualClock* manual = s_Manual) return manual->utcOffset();
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks() / kTicksPerSecond;
    std::tm local{};
    // Fills a local struct, so threads do not share a result as they would with localtime.
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

}  // namespace

double Clock::MonotonicSeconds() {
    if (const ManualClock* manual = s_Manual) return manual->elapsed().totalSeconds();
    // Set by the first call that reaches the system clock, and that call starts the count.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    if (const ManualClock* manual = s_Manual) return manual->now() - manual->utcOffset();
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + UtcOffsetAt(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // The offset depends on the answer, so a first guess picks the side of a daylight-saving change.
    return local - UtcOffsetAt(local - UtcOffsetAt(local));
}

std::int64_t Clock::UnixSeconds() {
    return (UtcNow() - DateTime::UnixEpoch()).ticks() / kTicksPerSecond;
}

std::int64_t Clock::UnixMilliseconds() {
    return (UtcNow() - DateTime::UnixEpoch()).ticks() / kTicksPerMillisecond;
}

// m_Replaced reads the pointer before the body overwrites it. Nested clocks therefore have to go
// in the reverse order of their making, each putting back the one before.
ManualClock::ManualClock(DateTime localNow, TimeSpan utcOffset)
    : m_StartTicks(localNow.ticks()), m_UtcOffset(utcOffset), m_Replaced(s_Manual) {
    s_Manual = this;
}

ManualClock::~ManualClock() {
    s_Manual = m_Replaced;
}

void ManualClock::Advance(TimeSpan span) {
    // Both now() and elapsed() include these ticks, so the date and monotonic time move together.
    m_ElapsedTicks += span.ticks();
}

}  // namespace Platform
