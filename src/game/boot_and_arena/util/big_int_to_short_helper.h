#pragma once

#include <string>
#include <string_view>

#include "core/math/big_int_helper.h"
#include "game/prelude.h"

/// Large numbers written short, with one truncated decimal: 12345 is "12.3K".
namespace Tallowin::Game::BigIntToShortHelper {

/// The unit as a letter, or as a word.
enum class ShortType { ShortLine, LongLine };

/// `seg` stands before the unit, except before the letters K, M, B and T. Up to 10000 a number stays as it is.
std::string BigToShortString(const BigInteger& num, std::string_view seg, ShortType showtype);
/// The short form without its unit.
float BigToShortFloat(const BigInteger& num);

}  // namespace Tallowin::Game::BigIntToShortHelper
