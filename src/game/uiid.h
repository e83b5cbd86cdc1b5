/*
 * Numbers the game's panels by position, from `LogoPanel` at 0 to `BRWalletAuthActivity` at 34. No
 * entry has an explicit value, so inserting or moving one shifts the number of those after it,
 * wherever an id is kept as a number.
 */
#pragma once

namespace Tallowin::Game {

/// The ids of the game's panels. `UIDataModule` says which template each one opens.
enum class UIID {
    LogoPanel,
    GamingPanel,
    WaittingPanel,
    MainPanel,
    WorldUIPanel,
    TaskPanel,
    PaypalPanel,
    PopPaypalRewardPanel,
    FailPanel,
    SettingPanel,
    TreasureBoxPanel,
    TurntablePanel,
    PopRewardPanel,
    DiamondWithdrawPanel,
    RealNamePanel,
    GetOrderPanel,
    PopAdGetRewardPanel,
    CardsPanel,
    LastStepPanel,
    PrizeCupPanel,
    PhonePanel,
    DailyCheckInPanel,
    RatePanel,
    PhoneRewardTipPanel,
    HourPartyPanel,
    MobDiamondWithdrawPanel,
    SkinSelectPanel,
    MyGuidePanel,
    CashWithDrawPanel,
    TaskWithDrawPanel,
    TaskDrawTurntablePanel,
    PopTaskDrawPanel,
    TaskDrawTipPanel,
    TaskDrawOrderPanel,
    BRWalletAuthActivity,
};

}  // namespace Tallowin::Game
