/*
 * Reads numbers from text and writes them by pattern. Reading goes through one template that
 * accepts a text only as a whole. For writing, a value becomes a Decimal, the pattern becomes a
 * Layout, and Write rounds the digits and sets them out. Hexadecimal goes its own way and works on
 * the bits.
 */
#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace Platform {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// No std::int64_t has more than 19 digits, so an integer without a pattern never takes the
// exponent form.
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars knows "-" but not "+". In "+-5" the plus stays, so that the text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end refuses "12a". The test for finite values is needed because
    // std::from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A number as decimal digits, so that rounding sees what a reader sees and not the binary value below it.
struct Decimal {
    bool negative = false;
    /// No zeros at either end; empty for 0.
    std::string digits;
    /// How many digits stand before the point. It may lie outside `digits` on either side.
    int point = 0;

    // The sign is cut from the text, as negating the lowest std::int64_t would overflow. 1500
    // becomes digits "15" with point 4.
    static Decimal Of(std::int64_t value) {
        std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
        const int point = static_cast<int>(digits.size());
        return Decimal{value < 0, std::move(digits), point}.Trimmed();
    }

    // Needs a finite value and at least two significant digits, since the text is taken apart
    // around a point at index 1. 2.675f with 7 digits is written "2.675000e+00" and becomes digits
    // "2675" with point 1.
    static Decimal Of(double value, int significantDigits) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const std::size_t e = text.find('e');
        return Decimal{value < 0, text[0] + text.substr(2, e - 2), std::stoi(text.substr(e + 1)) + 1}.Trimmed();
    }

    int size() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as zero, which lets the other methods ignore where the
    // stored digits begin and end.
    char DigitAt(int index) const { return 0 <= index && index < size() ? digits[index] : '0'; }

    // Zero loses its last digit here and becomes a fresh Decimal, which also drops the sign:
    // -0.001 to two decimals is "0.00".
    Decimal Trimmed() {
        digits.erase(digits.find_last_not_of('0') + 1);
        return digits.empty() ? Decimal() : *this;
    }

    // Looks only at the first digit dropped. 2.675 to two decimals keeps "267", sees the 5 and
    // gives "268", still with point 1.
    Decimal Rounded(int decimals) const {
        const int kept = point + decimals;
        Decimal result{negative, digits.substr(0, std::max(kept, 0)), point};
        if (DigitAt(kept) < '5') return result.Trimmed();
        // A carry runs through trailing nines, which become zeros and so are not stored. If
        // nothing is left, the number grows by a place: 9.96 to one decimal keeps "99" and becomes
        // "1" with point 2, which is 10.
        result.digits.erase(result.digits.find_last_not_of('9') + 1);
        if (result.digits.empty()) return {negative, "1", point + 1};
        ++result.digits.back();
        return result;
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::string Write(const Decimal& exact, const Layout& layout) {
    const Decimal number = exact.Rounded(layout.maxDecimals);
    std::string text = number.negative ? "-" : "";
    // `place` counts down to 1, the units. Places beyond the number's own digits come out as
    // leading zeros, and a comma follows places 4, 7 and so on: 1234567 gives 1,234,567. With
    // minWhole 0, a number below one has no digit before the point.
    for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
    }
    // Rounding has already cut the digits to maxDecimals, so only the minimum is left to apply.
    const int decimals = std::max(number.size() - number.point, layout.minDecimals);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.point + place);
    return text;
}

std::string WriteGeneral(Decimal number, int significantDigits) {
    constexpr int kLowestPlainExponent = -4;
    const Layout layout{.maxDecimals = kMaxPrecision};
    const int exponent = number.point - 1;
    // 0.0001 has exponent -4 and stays plain, while 0.00001 is written "1E-05". Zero has point 0,
    // hence exponent -1, and is plain too.
    if (kLowestPlainExponent <= exponent && exponent < significantDigits) return Write(number, layout);
    // With the point behind the first digit, the same digits are the mantissa.
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, layout), exponent);
}

[[noreturn]] void FailPattern(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a pattern for this number", pattern));
}

/// The digits after the letter of a pattern such as "F4".
int Precision(std::string_view pattern, int fallback) {
    // The pattern must not be empty. A letter on its own takes the fallback.
    if (pattern.size() == 1) return fallback;
    const std::optional<int> precision = ParseInt(pattern.substr(1));
    if (!precision || *precision < 0 || *precision > kMaxPrecision) FailPattern(pattern);
    return *precision;
}

bool HasLetter(std::string_view pattern, std::string_view letter) {
    return EqualsIgnoreCase(pattern.substr(0, 1), letter);
}

Layout PictureLayout(std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // The bound keeps substr within the pattern when it has no point.
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || fraction.find_first_not_of("0#") != fraction.npos) {
        FailPattern(pattern);
    }
    // "#,##0.0#" gives one whole digit, one to two decimals and grouping. The last "0" of the
    // fraction decides the minimum, so "#0" always shows two decimals. Where the comma stands
    // makes no difference.
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != whole.npos};
}

std::string FormatDecimal(const Decimal& number, std::string_view pattern, int significantDigits) {
    if (pattern.empty()) return WriteGeneral(number, significantDigits);
    // "D" and "X" are for integers: with a real number they end up here as pictures, and
    // PictureLayout refuses the letter.
    if (!HasLetter(pattern, "F") && !HasLetter(pattern, "N")) return Write(number, PictureLayout(pattern));
    const int decimals = Precision(pattern, kDefaultDecimals);
    return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = HasLetter(pattern, "N")});
}

std::string FormatReal(double value, std::string_view pattern, int significantDigits) {
    // These have no digits to lay out, so the pattern is not even checked.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return FormatDecimal(Decimal::Of(value, significantDigits), pattern, significantDigits);
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    if (HasLetter(pattern, "X")) {
        // A negative number shows its two's complement, in 32 bits when they hold it.
        const auto bits =
            value < 0 && value >= INT32_MIN ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
        return fmt::format(fmt::runtime(pattern[0] == 'X' ? "{:0{}X}" : "{:0{}x}"), bits, Precision(pattern, 1));
    }
    // At least one digit is asked for, or 0 by "D0" would be an empty text. The sign is not
    // counted: -5 by "D3" is "-005".
    if (HasLetter(pattern, "D")) return Write(Decimal::Of(value), {.minWhole = std::max(Precision(pattern, 1), 1)});
    return FormatDecimal(Decimal::Of(value), pattern, kIntegerDigits);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return FormatReal(value, pattern, kFloatDigits);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatReal(value, pattern, kDoubleDigits);
}

}  // namespace Platform
