#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// What stands in for a byte that is not part of a well-formed sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);

std::size_t CountCodePoints(std::string_view text);

/// Without a leading byte-order mark.
std::string_view SkipByteOrderMark(std::string_view text);

/// Accented and non-Latin letters change too. The user's locale plays no part.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Platform
