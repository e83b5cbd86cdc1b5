/*
 * Small helpers for text that work on bytes and keep no state. Only Trim returns a view into its
 * argument, so its result must not outlive the text behind it; the other helpers that return text
 * build a new string.
 */
#include "platform/text/strings.h"

#include <algorithm>

#include <fmt/core.h>

namespace Platform {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // In a text of nothing but white space the search gives npos, which the bound turns into
    // removing it all. Below, npos + 1 wraps to 0 and keeps the result empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    // The remainder is added even when empty: "a," gives "a" and "", and an empty text gives one
    // empty part.
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) text += separator;
        text += part;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 again and again without moving on.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte has to be unsigned, or one from 0x80 up would give a negative index.
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        unsigned code = static_cast<unsigned char>(text[offset]);
        // U+0080 to U+009F are two bytes in UTF-8, the first of them 0xC2.
        const bool isWide =
            code == 0xC2 && offset + 1 < text.size() && (static_cast<unsigned char>(text[offset + 1]) & 0xE0) == 0x80;
        // The second byte of such a pair equals the code point: 0xC2 0x85 is U+0085. Moving
        // `offset` on consumes both bytes.
        if (isWide) code = static_cast<unsigned char>(text[++offset]);
        if (code < 0x20 || code == 0x7F || isWide) {
            escaped += fmt::format("\\u{:04x}", code);
        } else {
            escaped += text[offset];
        }
    }
    return escaped;
}

}  // namespace Platform
