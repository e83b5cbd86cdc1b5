#pragma once

#include <string_view>

#include "core/base/enum_name.h"
#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Tallowin::Game {

enum class UserType;

/// Where a rewarded ad is offered. An event carries the name: `EnumName(ADSence::Cards)`.
enum class ADSence { Balloon, Cards, Universalball, Magnet, Task, Jackpot, Freereward, RewardPhone, Revive };

/// Words the game's own analytics events and hands them to the analytics hub. Every call sends one.
class MyCustomEventMgr final : public TMonoSingleton<MyCustomEventMgr> {
public:
    /// The first of an install also carries the time of registration.
    void VendriEvt_EnterGame(UserType type);

    /// The funnel of an offer: it is shown, its ad is asked for, its ad has been watched.
    void VendriEvt_ShowADSence(std::string_view id, float reward);
    void VendriEvt_ClickAD(std::string_view id, float reward);
    void VendriEvt_ADSuccess(std::string_view id, float reward);
    void VendriEvt_ADShow(std::string_view type);

    /// `amount` is what the player holds with the reward.
    void VendriEvt_GetReward(std::string_view type, float reward, float amount, std::string_view source);
    void VendriEvt_UseReward(std::string_view type, float value, std::string_view source);
    /// `value` is the score.
    void VendriEvt_GameProcess(std::string_view type, int value);
};

}  // namespace Tallowin::Game
