/*
 * Keeps lengths of time as one signed 64-bit tick count and converts it to and from everyday
 * units. The From functions share one rounding helper and the total functions one division helper,
 * while the parts come from whole-number division and modulo. `DateTime` builds its arithmetic and
 * its time of day on this class, so a change to a unit constant or to the rounding moves dates as
 * well.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Platform {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
// 864,000,000,000, too large for 32 bits; the chain stays 64-bit because its first constant is.
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

    constexpr std::int64_t ticks() const { return m_Ticks; }

    /// The parts of "1 day, 2 hours, 3 minutes and 4 seconds". Each has the sign of the whole.
    constexpr int days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    // One day, two hours, three minutes and four seconds hold 26 whole hours, and 26 % 24 leaves
    // 2. Division truncates towards zero, so -90 minutes gives -1 hour and -30 minutes.
    constexpr int hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

    constexpr double totalDays() const { return In(kTicksPerDay); }
    constexpr double totalHours() const { return In(kTicksPerHour); }
    constexpr double totalMinutes() const { return In(kTicksPerMinute); }
    constexpr double totalSeconds() const { return In(kTicksPerSecond); }
    constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounds to the nearest tick, halves away from zero, because the cast alone would cut towards
    // zero: 2.6 ticks become 3.1 and then 3, -2.6 become -3. The product must fit 64 bits.
    static constexpr TimeSpan Of(double count, std::int64_t unit) {
        const double ticks = count * static_cast<double>(unit);
        return TimeSpan(static_cast<std::int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
    }
    // Divides as doubles to keep the fraction: 90 minutes are 1.5 hours.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

    std::int64_t m_Ticks = 0;
};

}  // namespace Platform
