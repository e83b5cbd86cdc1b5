#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Numbers as text, the same under every locale: "." is the decimal point and "," groups thousands.
namespace Platform {

/// A pattern, or a text that has to be a number, is malformed.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// White space around the number and a sign are allowed. Nothing for any other text, or for a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// Likewise, with an optional fraction and exponent. The result is always finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Writes a number by a pattern, or throws `FormatError`:
///
///     ""      as short as it goes: 1.5, 1E+20         "D2"    an integer of at least two digits
///     "F4"    four decimals                           "X4"    at least four hexadecimal digits ("x": lower case)
///     "N0"    no decimals, thousands grouped          "0.0#"  a picture: "0" always shows, "#" when it matters
///
/// A float is first rounded to 7 significant digits and a double to 15, then halves round away from zero: 2.675f
/// gives "2.68" by "0.00". What rounds to zero has no minus sign.
std::string FormatNumber(std::int64_t value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(double value, std::string_view pattern = {});

template <std::integral T>
std::string FormatNumber(T value, std::string_view pattern = {}) {
    return FormatNumber(static_cast<std::int64_t>(value), pattern);
}

}  // namespace Platform
