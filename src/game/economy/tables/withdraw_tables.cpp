/*
 * Splits the price cell once in Reset; the skin count and the prices are read from that array, so
 * Reset has to come first.
 */
#include "game/economy/tables/withdraw_tables.h"

#include <algorithm>

#include "core/util/helper.h"

namespace Tallowin::Game {

void TDSkinDiamondWithdraw::Reset() {
    NeedCountArray = Helper::String2ListString(costCount, "|");
}

std::string TDSkinDiamondWithdraw::GetNeedDiamondCount(int index) const {
    // With the prices "10|20|30", index 5 reads the last one, 30. An empty list makes at() throw.
    return NeedCountArray.at(std::min(index, GetSkinCount() - 1));
}

}  // namespace Tallowin::Game
