#pragma once

#include <array>
#include <span>
#include <variant>

#include "platform/text/numbers.h"

namespace Platform {

/// One argument of `Format`: a number, a text, or a bool (written "True" or "False").
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : m_Value(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
    FormatArg(char value) : m_Value(std::string(1, value)) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(const char* text) : m_Value(std::string(text)) {}
    FormatArg(std::string_view text) : m_Value(std::string(text)) {}
    FormatArg(std::string text) : m_Value(std::move(text)) {}

    /// A number goes by the pattern, as in `FormatNumber`; a text ignores it.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> m_Value;
};

/// Composite formatting, for patterns that come from data: "{0}" stands for the first argument, "{1:D2}" gives the
/// second a number pattern, "{0,5}" and "{0,-5}" pad to a width, and "{{" and "}}" are braces. Throws `FormatError`
/// for a stray brace or a placeholder without an argument.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... T>
std::string Format(std::string_view format, const T&... args) {
    return FormatList(format, std::array<FormatArg, sizeof...(T)>{FormatArg(args)...});
}

}  // namespace Platform
