/*
 * Converts between UTF-8, code points and UTF-16. NextCodePoint is the one decoder and AppendUtf8
 * the one encoder, and the other conversions loop over them. Malformed input never fails: it turns
 * into the replacement character and decoding goes on.
 */
#include "platform/text/utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace Platform {
namespace {

/// The lowest code point that needs a sequence of each length.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr int kMaxLength = 4;

// The range 0xD800 to 0xDFFF is kept for the halves of UTF-16 pairs and holds no characters.
bool IsCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Maps one code point to one, so a letter whose upper case takes two, such as "ß", cannot expand.
// The length in bytes may still change. The locale is made on the first call and kept for the life
// of the process.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    static const locale_t kUnicode = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) AppendUtf8(result, map(NextCodePoint(text, offset), kUnicode));
    return result;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    // The offset moves by at least one byte on every call, which is what ends the callers' loops.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: none for ASCII, two for 110xxxxx. Exactly one marks a
    // continuation byte, which cannot start a sequence.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > kMaxLength) return kReplacementCharacter;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it is decoded in its own right by
        // the next call.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (text[offset++] & 0x3F);
    }
    // Refuses sequences longer than needed: 0xC0 0x80 would decode to 0, which is below 0x80, the
    // lowest for two bytes.
    return codePoint >= kLowestOfLength[length] && IsCharacter(codePoint) ? codePoint : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    int length = kMaxLength;
    while (codePoint < kLowestOfLength[length]) --length;
    // Only the low byte survives the cast: for length 2 the shift gives 0x3FC0, hence 0xC0. U+00E9
    // is thus written 0xC3 0xA9.
    const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(marker | codePoint >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and then 0xDE00. The second half
            // needs no subtraction, as 0x10000 has no bits among the lowest ten.
            units += static_cast<char16_t>(0xD800 | (codePoint - 0x10000) >> 10);
            units += static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
        }
    }
    return units;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) NextCodePoint(text, offset);
    return count;
}

std::string_view SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

}  // namespace Platform
