/*
 * Pins the text helpers down with tables of inputs and exact results: parsing and formatting
 * numbers, filling placeholders, converting between encodings, and splitting, replacing and
 * escaping strings. Most expectations sit on a border, such as the last value that fits a type or
 * the first byte sequence that is malformed. The failure messages name the input or the pattern
 * where a loop runs over many cases.
 */
#include <gmock/gmock.h>

#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Platform {
namespace {

TEST(Numbers, OnlyAWholeWellFormedTextParses) {
    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // One more than INT32_MAX: it fits here, while ParseInt refuses the same text below.
    EXPECT_EQ(ParseInt64("2147483648"), 2147483648);
    for (const char* text : {"", " ", "1.5", "2147483648", "+-1", "1 2", "0x10"}) EXPECT_FALSE(ParseInt(text)) << text;

    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(ParseDouble("1E+3"), 1000);
    // 1e39 is well formed but above the largest float, about 3.4e38. A comma is no decimal point.
    for (const char* text : {"1,5", "nan", "inf", "1e39", "1e", "."}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Numbers, PatternsRoundTheDecimalDigitsAwayFromZero) {
    // Floats are rounded from their decimal digits. 2.675f is stored as about 2.67499995, which
    // would give 2.67, but its seven digits read 2.675000 and give 2.68. The same seven digits
    // turn 123456.78f into 123456.8 and so into 123456.80. A result that rounds to zero loses its
    // minus sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {2.675f, "0.00", "2.68"},
        {0.125f, "0.00", "0.13"},
        {-0.005f, "0.00", "-0.01"},
        {-0.004f, "0.00", "0.00"},
        {0.0004f, "0.00", "0.00"},
        {999.995f, "0.00", "1000.00"},
        {123456.78f, "0.00", "123456.80"},
        {0.0f, "0.00", "0.00"},
        {0.5f, "0", "1"},
        {1.5, "0.##", "1.5"},
        {-2.0f, "f4", "-2.0000"},
        {1234567, "N0", "1,234,567"},
        {1000, "#,##0", "1,000"},
        {0.1f, "", "0.1"},
        {100.0f, "", "100"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {1.5e-5, "", "1.5E-05"},
        {0, "", "0"},
        {INT64_MIN, "", "-9223372036854775808"},
        {-5, "D2", "-05"},
        {120, "D2", "120"},
        {255, "X4", "00FF"},
        {-1, "x", "ffffffff"},
    };
    for (const auto& [number, pattern, expected] : cases) EXPECT_EQ(number.ToString(pattern), expected) << pattern;
    // The D pattern is for integers alone, and a precision of a million digits is refused rather
    // than carried out.
    EXPECT_THROW(FormatNumber(1.5f, "D2"), FormatError);
    EXPECT_THROW(FormatNumber(1, "F1000000"), FormatError);
}

TEST(Format, FillsPlaceholdersAndRefusesMalformedOnes) {
    // An argument's own braces are plain text: the "{0}" put in for {1} isn't filled again.
    // Doubled braces stand for single ones.
    EXPECT_EQ(Format("{1}{0:D2}:{0} {{{2}}}", 7, "{0}", true), "{0}07:7 {True}");
    // The width counts characters and not bytes: "é" takes two bytes but still gets two spaces to
    // fill three places. A negative width aligns to the left.
    EXPECT_EQ(Format("[{0,3}|{0,-3}|{1,5:0.0}]", "é", 1.25f), "[  é|é  |  1.3]");
    for (const char* format : {"{1}", "{", "}", "{}", "{0", "{-1}", "{x}", "{0,99999999}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(DecodeUtf8("aç用😀"), U"aç用😀");
    EXPECT_EQ(EncodeUtf8(U"aç用😀"), "aç用😀");
    EXPECT_EQ(ToUtf16("ç😀"), u"ç😀");
    EXPECT_EQ(ToUpper("ação"), "AÇÃO");
    // C3 announces a second byte that "z" can't be, so only C3 is replaced and "z" is kept.
    EXPECT_EQ(DecodeUtf8("\xC3z"), U"\uFFFDz");
    // In turn: a continuation byte alone, a sequence cut short, an overlong form, a surrogate, a
    // value above U+10FFFF, and a byte that UTF-8 never uses. Each gives one replacement
    // character, however many bytes it has.
    for (const char* bytes : {"\x80", "\xE7\x94", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(bytes), U"\uFFFD");
    }
}

TEST(Strings, KeepEmptyPartsAndDoNotReplaceTheirOwnOutput) {
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(Join({"", "a", ""}, ", "), ", a, ");
    // The text put in contains the text searched for; scanning it again would never end.
    EXPECT_EQ(ReplaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(ReplaceAll("ab", "", "x"), "ab");
}

TEST(Strings, ControlCharactersAreEscapedAndTheRestIsKept) {
    // The C2 9B pair is a single control character and becomes one escape, while C2 A0, just past
    // that range, is kept. The literal with 9B is split because the "2" after it would be read as
    // part of the hex number. The explicit length of 7 carries the zero byte along.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\x1b[31mred\x1b[0m", R"(\u001b[31mred\u001b[0m)"},
        {"two\nlines\r\tand\x7f", R"(two\u000alines\u000d\u0009and\u007f)"},
        {"\xc2\x9b"
         "2J \xc2\x80",
         R"(\u009b2J \u0080)"},
        {"ação \xc2\xa0 \"q\" \\ ok", "ação \xc2\xa0 \"q\" \\ ok"},
        {std::string_view("nul\0end", 7), R"(nul\u0000end)"},
        {"\xc2", "\xc2"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeControls(text), escaped) << escaped;
}

}  // namespace
}  // namespace Platform
