#pragma once

#include <span>

#include "core/math/big_int_helper.h"
#include "game/prelude.h"

namespace Tallowin::Game::FormulaCaculator {

/// The value of a growth formula at level `lvl`, with the arguments a, b and c:
///
///     1   a + b lvl                         4   a + b (lvl + 1)^4
///     2   a + the sum of b + c n, n < lvl   7   a + b (lvl - 1) + c (lvl - 1)(lvl - 2) / 2
///     3   a ((lvl + 1)^b + c)
///
/// Any other type, or too few arguments, gives 0. The powers have a float's precision; one beyond a float's range
/// throws `std::out_of_range`.
BigInteger CalcFormulaVal(int type, int lvl, std::span<const BigInteger> args);

}  // namespace Tallowin::Game::FormulaCaculator
