#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/tables/list_cell.h"
#include "game/prelude.h"
#include "resources/tables/table.h"

namespace Tallowin::Game {

/// A game whose skins are offered for diamonds. Skin i, from 0, has the sprite and the language key that its
/// prefix and i + 1 make.
struct TDSkinDiamondWithdraw {
    int id = 0;
    std::string gameIconPrefix;
    std::string costCount;
    std::string skinNamePrefix;
    std::string skinBigBg;
    /// The sprite that stands for this game in an order.
    std::string skinNormalButton;
    /// The prices, one for each skin.
    std::vector<std::string> NeedCountArray;

    void Reset();
    int GetSkinCount() const { return static_cast<int>(NeedCountArray.size()); }
    /// Past the end, the last price.
    std::string GetNeedDiamondCount(int index) const;

    static constexpr TableTraits kTable{"SkinDiamondWithdraw"};
    static constexpr Column<TDSkinDiamondWithdraw> kColumns[] = {
        {"Id", &TDSkinDiamondWithdraw::id},
        {"GameIconPrefix", &TDSkinDiamondWithdraw::gameIconPrefix},
        {"CostCount", &TDSkinDiamondWithdraw::costCount},
        {"SkinNamePrefix", &TDSkinDiamondWithdraw::skinNamePrefix},
        {"SkinBigBg", &TDSkinDiamondWithdraw::skinBigBg},
        {"SkinNormalButton", &TDSkinDiamondWithdraw::skinNormalButton},
    };
};

struct TDCashWithdraw {
    int id = 0;
    std::string withDrawCount_28;
    std::string getAchieve;

    static constexpr TableTraits kTable{"CashWithdraw"};
    static constexpr Column<TDCashWithdraw> kColumns[] = {
        {"Id", &TDCashWithdraw::id},
        {"WithDrawCount_28", &TDCashWithdraw::withDrawCount_28},
        {"GetAchieve", &TDCashWithdraw::getAchieve},
    };
};

struct TDDiamondWithdraw {
    int id = 0;
    std::string costCount;
    std::string getCount;

    std::optional<std::string> GetCostCount(int index) const { return ListCellAt(costCount, index, id); }
    std::optional<std::string> GetGetCount(int index) const { return ListCellAt(getCount, index, id); }

    static constexpr TableTraits kTable{"DiamondWithdraw"};
    static constexpr Column<TDDiamondWithdraw> kColumns[] = {
        {"Id", &TDDiamondWithdraw::id},
        {"CostCount", &TDDiamondWithdraw::costCount},
        {"GetCount", &TDDiamondWithdraw::getCount},
    };
};

using TDSkinDiamondWithdrawTable = Table<TDSkinDiamondWithdraw>;
using TDCashWithdrawTable = Table<TDCashWithdraw>;
using TDDiamondWithdrawTable = Table<TDDiamondWithdraw>;

}  // namespace Tallowin::Game
