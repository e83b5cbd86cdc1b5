/*
 * Evaluates growth formulas in `BigInteger`, so that large results stay whole. Only the powers
 * pass through floating point, and `FromFloat` brings them back.
 */
#include "game/boot_and_arena/util/formula_caculator.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace Tallowin::Game::FormulaCaculator {
namespace {

BigInteger FromFloat(double value) {
    return BigInteger(fmt::format("{:.0f}", std::trunc(static_cast<float>(value))));
}

BigInteger FourthPowerOfNext(int lvl) {
    BigInteger sum;
    // Each term is (k + 1)^4 - k^4, so the sum collapses to (lvl + 1)^4: for level 1 it is 1 + 15
    // = 16.
    for (double k = 0; k <= lvl; ++k) sum = sum + FromFloat(((4 * k + 6) * k + 4) * k + 1);
    return sum;
}

}  // namespace

BigInteger CalcFormulaVal(int type, int lvl, std::span<const BigInteger> args) {
    if (args.size() < (type == 1 || type == 4 ? 2u : 3u)) return 0;
    const BigInteger level = lvl;
    switch (type) {
        case 1: return args[0] + args[1] * level;
        // With a = 10, b = 5 and c = 2, level 3 gives 10 + 15 + 6 = 31.
        case 2: return lvl <= 0 ? args[0] : args[0] + args[1] * level + args[2] * level * (level - 1) / 2;
        case 3: return args[0] * (FromFloat(std::pow(lvl + 1.0, std::stod(args[1].ToString()))) + args[2]);
        case 4: return args[0] + args[1] * FourthPowerOfNext(lvl);
        case 7: return args[0] + args[1] * (level - 1) + args[2] * (level - 1) * (level - 2) / 2;
        default: return 0;
    }
}

}  // namespace Tallowin::Game::FormulaCaculator
