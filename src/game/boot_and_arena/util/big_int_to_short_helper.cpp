/*
 * Shortens a number by finding the largest unit that it exceeds and cutting it to one decimal of
 * that unit. The arithmetic stays in `BigInteger` up to the text, and `BigToShortFloat` reads its
 * value back from that text.
 */
#include "game/boot_and_arena/util/big_int_to_short_helper.h"

#include <fmt/core.h>

#include "platform/text/numbers.h"

namespace Tallowin::Game::BigIntToShortHelper {
namespace {

struct Unit {
    /// Both are powers of ten: the unit serves numbers above the first, and stands for the second.
    int above;
    int worth;
    std::string_view letter;
    std::string_view word;
};

// The largest come first, because the search stops at the first row that fits. The test is strict:
// exactly 1000000 is not above the row for M, so it becomes "1000.0K".
constexpr Unit kUnits[] = {
    {33, 30, "G", "GG"},          {30, 30, "N", "Nonillion"},  {27, 27, "Y", "Octillion"},
    {24, 24, "Z", "Septillion"},  {21, 21, "E", "Sextillion"}, {18, 18, "P", "Quintillion"},
    {15, 15, "Q", "Quadrillion"}, {12, 12, "T", "Trillion"},   {9, 9, "B", "Billion"},
    {6, 6, "M", "Million"},       {4, 3, "K", "Thousand"},
};
constexpr int kLeastWorthWithSeparator = 15;

BigInteger PowerOfTen(int exponent) {
    return BigInteger("1" + std::string(exponent, '0'));
}

}  // namespace

std::string BigToShortString(const BigInteger& num, std::string_view seg, ShortType showtype) {
    for (const Unit& unit : kUnits) {
        if (num <= PowerOfTen(unit.above)) continue;
        const bool isShort = showtype == ShortType::ShortLine;
        if (isShort && unit.worth < kLeastWorthWithSeparator) seg = {};
        // Dividing by a tenth of the unit keeps the decimal in whole numbers: 12345 / 100 is 123,
        // split into 12 and 3.
        const BigInteger tenths = num / PowerOfTen(unit.worth - 1);
        return fmt::format("{}.{}{}{}", (tenths / 10).ToString(), (tenths % 10).ToString(), seg,
                           isShort ? unit.letter : unit.word);
    }
    return num.ToString();
}

float BigToShortFloat(const BigInteger& num) {
    std::string text = BigToShortString(num, "", ShortType::ShortLine);
    std::erase_if(text, [](char c) { return c >= 'A' && c <= 'Z'; });
    return Platform::ParseFloat(text).value_or(0);
}

}  // namespace Tallowin::Game::BigIntToShortHelper
