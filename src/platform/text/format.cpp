/*
 * Expands placeholders in a text. FormatList copies the plain stretches and passes what stands
 * between two braces to Fill, which splits it, picks the argument, renders it through
 * FormatArg::ToString and pads it. Malformed input throws, so a caller never gets a half-filled
 * text.
 */
#include "platform/text/format.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/text/utf8.h"

namespace Platform {
namespace {

constexpr int kMaxWidth = 1000;

/// Cuts `text` at the first separator and returns what followed it, if there was one.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

/// `placeholder` is what stood between the braces: index[,width][:pattern].
std::string Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    std::string_view head = placeholder;
    // The pattern comes off first because it may hold commas itself: "0,8:#,0" gives index 0,
    // width 8 and pattern "#,0".
    const std::string_view pattern = CutAt(head, ':').value_or("");
    // A missing width counts as 0, but an empty one, as in "{0,}", does not parse and is refused.
    const std::optional<int> width = ParseInt(CutAt(head, ',').value_or("0"));
    const std::optional<int> index = ParseInt(head);
    if (!index || *index < 0 || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatError(fmt::format("{{{}}} is not a placeholder", placeholder));
    }
    if (*index >= std::ssize(args)) throw FormatError(fmt::format("There is no argument for {{{}}}", placeholder));

    const std::string text = args[*index].ToString(pattern);
    // The width counts code points, not bytes. The lower bound of 0 keeps a long text whole
    // instead of asking for a negative number of spaces.
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(CountCodePoints(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    return std::visit(
        [pattern]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                return FormatNumber(value, pattern);
            }
        },
        m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces have to be tested before a placeholder is looked for: "{{0}}" then gives
        // "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // 0 means a lone "}", and npos a "{" that is never closed.
        if (close == 0 || close == std::string_view::npos) {
            throw FormatError(fmt::format("There is a stray brace in \"{}\"", format));
        }
        text += Fill(rest.substr(1, close - 1), args);
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

}  // namespace Platform
