#pragma once

namespace Dorvi {

/// The events of the rewards facade. A comment gives the arguments of an event that has any.
enum class OXEventID {
    None = 60000,
    OnRichOXReady,
    OnRichOXH5Inited,
    OnUserInfoRefresh,
    OnNormalStrategyFetched,
    OnUserAssetInfoUpdate,
    OnWithdrawSuccess,  ///< withdraw task id
    OnROXShareRestoreParam,
    OnROXSectInfoRefresh,
    OnPiggyBankRefresh,
    OnPiggyBankDraw,
    OnCustomRuleMissionComplete,  ///< prize delta
};

constexpr int FirstEnumValue(OXEventID) {
    return static_cast<int>(OXEventID::None);
}

}  // namespace Dorvi
