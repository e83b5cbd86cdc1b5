#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

namespace Platform {

/// A moment of the Gregorian calendar, in ticks since 0001-01-01 00:00. It does not know its zone: `Clock` converts.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Nothing for a date or time that does not exist. Years run from 1 to 9999.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2026-03-01", "2026/3/1", "03/01/2026" (month first) or "Sunday, 01 March 2026", then an optional
    /// "10:00", "10:00:00" or "10:00:00.250" after a space or a "T".
    static std::optional<DateTime> Parse(std::string_view text);

    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }

    constexpr std::int64_t ticks() const { return m_Ticks; }
    int year() const;
    int month() const;
    int day() const;
    /// 1 on the first of January.
    int dayOfYear() const;
    /// 0 on Sunday.
    constexpr int dayOfWeek() const { return static_cast<int>((m_Ticks / kTicksPerDay + 1) % 7); }
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

    /// The midnight at which this day began.
    constexpr DateTime date() const { return *this - timeOfDay(); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(m_Ticks % kTicksPerDay); }

    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

    /// Runs of y, M, d, H, h (1 to 12), m, s and f (fractions of a second) stand for the parts, padded to the run's
    /// length; "yy" is the year in its century, "dddd" and "MMMM" are English names. Other characters stand for
    /// themselves.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    /// The forms in which dates are stored. No locale changes them, and `Parse` reads them back.
    std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }
    std::string ToLongDateString() const { return ToString("dddd, dd MMMM yyyy"); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace Platform
