#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/base/enum_name.h"

namespace Dorvi {

/// Each level lets through its own kind of entry and those before it.
enum class LogLevel { None, Exception, Error, Warning, Normal, Max };

/// The log of the whole application, for any thread. "{0}", "{1}" in a text stand for the arguments; a text without
/// arguments, or one that does not fit them, is written as it is. Nothing is formatted below the level.
class Log {
public:
    static void SetLevel(LogLevel level) { m_LogLevel = level; }

    template <class... Values>
    static void i(std::string_view msg, const Values&... args) {
        Write(LogLevel::Normal, msg, args...);
    }

    template <class... Values>
    static void w(std::string_view msg, const Values&... args) {
        Write(LogLevel::Warning, msg, args...);
    }

    template <class... Values>
    static void e(std::string_view msg, const Values&... args) {
        Write(LogLevel::Error, msg, args...);
    }

    static void e(const std::exception& exception);

    /// A number or an enumeration's member as the whole entry.
    template <class T>
    requires std::is_scalar_v<T> &&(!std::is_pointer_v<T>)static void i(T value) { i("{0}", value); }

    template <class T>
    requires std::is_scalar_v<T> &&(!std::is_pointer_v<T>)static void e(T value) { e("{0}", value); }

private:
    template <class T>
    static decltype(auto) Printable(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return KeyText(value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return (value);
        }
    }

    template <class... Values>
    static void Write(LogLevel level, std::string_view msg, const Values&... args) {
        if (m_LogLevel.load(std::memory_order_relaxed) < level) return;
        WriteFormatted(level, msg, fmt::make_format_args(Printable(args)...));
    }

    static void WriteFormatted(LogLevel level, std::string_view msg, fmt::format_args args);

    static inline std::atomic<LogLevel> m_LogLevel = LogLevel::Normal;
};

namespace LogHelper {

/// Writes each text as an information entry of its own.
void LogArray(std::span<const std::string> value);

}  // namespace LogHelper
}  // namespace Dorvi
