/*
 * Converts between ticks, calendar dates and text. A DateTime counts ticks from the first day of
 * year 1, and std::chrono does the calendar arithmetic in both directions. Parse runs a Scanner
 * along the text and leaves the checking of ranges to From, which the public constructor uses as
 * well. ToString cuts its pattern into runs of one character and has FormatPart write each.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

namespace Platform {
namespace {

constexpr int kLastYear = 9999;
// Seven decimals of a second are exactly one tick each in the last place, so Fraction and
// FormatPart can treat those digits as ticks.
constexpr std::size_t kFractionDigits = 7;
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::size_t kNameWidth = 4;
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// Dividing by the ticks of a day drops the time of day, and whole days are what std::chrono turns
// into year, month and day.
std::chrono::year_month_day Civil(DateTime moment) {
    return kFirstDay + std::chrono::days(moment.ticks() / kTicksPerDay);
}

/// Takes the pieces of a date off the front of a text.
struct Scanner {
    std::string_view rest;

    // Takes a single character out of the set. On a mismatch nothing moves, so a caller can try an
    // optional part.
    bool Skip(std::string_view anyOf) {
        if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }

    bool Number(int& value) {
        const std::string_view digits = Digits();
        // No digits at all and a value too large for int both count as failure. A sign never gets
        // this far, because Digits stops at it.
        return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
    }

    /// `number` becomes the name's place in the list, counted from 1.
    bool Name(std::span<const std::string_view> names, int& number) {
        // Names are matched in full and by exact case. No name in either list begins another, so
        // the order of the list does not matter.
        const auto name = std::ranges::find_if(names, [this](std::string_view n) { return rest.starts_with(n); });
        if (name == names.end()) return false;
        rest.remove_prefix(name->size());
        number = static_cast<int>(name - names.begin()) + 1;
        return true;
    }

    // Reads "Monday, 15 June 2009", "2009-06-15" or "6/15/2009". The weekday only selects the
    // first form and is not compared with the date. After a failure the scanner may stand in the
    // middle of the text.
    bool Date(int& year, int& month, int& day) {
        if (int weekday = 0; Name(kDayNames, weekday)) {
            return Skip(",") && Skip(" ") && Number(day) && Skip(" ") && Name(kMonthNames, month) && Skip(" ") &&
                   Number(year);
        }
        const auto three = [this](int& a, int& b, int& c) {
            return Number(a) && Skip("-/") && Number(b) && Skip("-/") && Number(c);
        };
        // A first separator at index 4 means that a four-digit year leads; otherwise the month
        // does.
        return rest.find_first_of("-/") == 4 ? three(year, month, day) : three(month, day, year);
    }

    TimeSpan Fraction() {
        std::string digits(Digits());
        // Pads or cuts to seven digits: "5" becomes 5000000 ticks, half a second, and an eighth
        // digit is dropped. It also means std::stoll always gets digits, even when none followed
        // the point.
        digits.resize(kFractionDigits, '0');
        return TimeSpan(std::stoll(digits));
    }
};

std::string FormatPart(DateTime moment, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        // Up to two letters leave out the century: 2009 is "09" by "yy" and "2009" by "yyyy".
        case 'y': return padded(width <= 2 ? moment.year() % 100 : moment.year());
        // Four letters or more ask for the name. Months count from 1 and need the shift, while
        // days of the week count from 0 for Sunday and do not.
        case 'M': return width < kNameWidth ? padded(moment.month()) : std::string(kMonthNames[moment.month() - 1]);
        case 'd': return width < kNameWidth ? padded(moment.day()) : std::string(kDayNames[moment.dayOfWeek()]);
        case 'H': return padded(moment.hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((moment.hour() + 11) % 12 + 1);
        case 'm': return padded(moment.minute());
        case 's': return padded(moment.second());
        // The digits are cut, not rounded, so .9999999 by "ff" is "99" and never spills into the
        // next second. More than seven letters still give seven digits.
        case 'f': return fmt::format("{:0{}}", moment.ticks() % kTicksPerSecond, kFractionDigits).substr(0, width);
        // Separators and letters without a meaning stand for themselves, repeated as often as in
        // the pattern.
        default: return std::string(width, letter);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> moment = From(year, month, day, hour, minute, second);
    if (!moment) {
        throw std::out_of_range(
            fmt::format("There is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    *this = *moment;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    // These limits have to come before std::chrono, whose year, month and day types hold only
    // small numbers and do not keep one far out of range.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const std::chrono::year_month_day civil = std::chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!civil.ok()) return std::nullopt;
    const std::int64_t days = (std::chrono::sys_days(civil) - kFirstDay).count();
    return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    int year = 0, month = 0, day = 0;
    if (!in.Date(year, month, day)) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    TimeSpan fraction;
    // The time is optional, and so are its seconds. Once a space or "T" has been read, though,
    // hour and minute must follow.
    if (in.Skip(" T")) {
        if (!(in.Number(hour) && in.Skip(":") && in.Number(minute))) return std::nullopt;
        if (in.Skip(":") && !in.Number(second)) return std::nullopt;
        if (in.Skip(".")) fraction = in.Fraction();
    }
    // Whatever is left over, even a trailing space or a zone, makes the whole text invalid.
    if (!in.rest.empty()) return std::nullopt;

    const auto moment = From(year, month, day, hour, minute, second);
    // Added after the check, as From takes whole seconds. The fraction is below one second, so it
    // cannot change any of the parts checked.
    return moment ? std::optional(*moment + fraction) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(Civil(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

int DateTime::dayOfYear() const {
    // The difference from 1 January is 0 on that day itself, hence the 1.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // "yyyy-MM-dd" falls into the runs "yyyy", "-", "MM", "-" and "dd". The bound covers the
        // last run, after which no other character is found.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatPart(*this, pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace Platform
