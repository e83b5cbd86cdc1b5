/*
 * Passes entries to the console. Formatted ones have met the level check in Write; exceptions are
 * checked here.
 */
#include "core/base/log.h"

#include <fmt/format.h>

#include "platform/console.h"

namespace Dorvi {
namespace {

Platform::LogKind KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return Platform::LogKind::Error;
        case LogLevel::Warning: return Platform::LogKind::Warning;
        default: return Platform::LogKind::Info;
    }
}

}  // namespace

void Log::e(const std::exception& exception) {
    // Exception ranks below Error, so exceptions are still written at a level that silences error
    // entries.
    if (m_LogLevel >= LogLevel::Exception) Platform::Console::Exception(exception);
}

void Log::WriteFormatted(LogLevel level, std::string_view msg, fmt::format_args args) {
    // Without arguments nothing is parsed, so braces in the text, as in those from LogArray, come
    // out unchanged.
    if (!args.get(0)) return Platform::Console::Write(KindOf(level), msg);
    try {
        Platform::Console::Write(KindOf(level), fmt::vformat(msg, args));
    } catch (const fmt::format_error&) {
        Platform::Console::Write(KindOf(level), msg);
    }
}

void LogHelper::LogArray(std::span<const std::string> value) {
    for (const std::string& text : value) Log::i(text);
}

}  // namespace Dorvi
