/*
 * Helpers that trim a leading character, read hexadecimal colours and report unknown enumeration
 * names, the last two by throwing.
 */
#include "core/util/text_extensions.h"

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/text/utf8.h"
#include "platform/type_name.h"

namespace Dorvi::CustomExtensions {

std::string TrimHeadChar(std::string_view str, std::string_view item) {
    // Other lengths leave the text as it is. An empty item would match forever.
    if (Platform::CountCodePoints(item) == 1) {
        while (str.starts_with(item)) str.remove_prefix(item.size());
    }
    return std::string(str);
}

Engine::Color HexToColor(std::string_view hex, bool alpha) {
    const std::size_t length = alpha ? 8 : 6;
    // Digits beyond the length are cut off: without alpha, "#11223344" reads as "112233", while
    // "#123" is too short and throws.
    const std::string_view digits = hex.substr(hex.starts_with('#') ? 1 : 0, length);
    const auto color = digits.size() == length ? Engine::Color::Parse(fmt::format("#{}", digits)) : std::nullopt;
    if (!color)
        throw Platform::FormatError(fmt::format("\"{}\" is not a colour of {} hexadecimal digits", hex, length));
    return *color;
}

void ThrowNoMember(const std::type_info& enumeration, std::string_view name) {
    throw std::invalid_argument(fmt::format("{} has no member \"{}\"", Platform::TypeName(enumeration), name));
}

}  // namespace Dorvi::CustomExtensions
