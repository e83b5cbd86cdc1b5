#pragma once

namespace Tallowin::Game::Define {

inline constexpr int LEVEL_EXP = 2500;
inline constexpr int DiamondReward_Merge = 100;
/// The pieces of the phone picture.
inline constexpr int DEFAULT_PICTURE_NUM = 36;

// Keys of the preferences store.
inline constexpr char SIGN_DAY_KEY[] = "Gameplay_StartDate";
inline constexpr char REALNAME_KEY[] = "GetOrderPanel";
inline constexpr char RewardNeedWatchAd_KEY[] = "RewardNeedWatchAd";
inline constexpr char IsFirstEnterGame_KEY[] = "IsFirstEnterGame";
inline constexpr char Reward_ThreeTimesReward[] = "ThreeTimesReward";

// Rows of the ad placement table.
inline constexpr char AD_PLACEMENT_REWARD[] = "MainReward";
inline constexpr char AD_PLACEMENT_INTER[] = "MainInter";
inline constexpr char AD_PLACEMENT_POP_MIXVIEW[] = "PopMixView";
inline constexpr char AD_PLACEMENT_BANNER[] = "MainBanner";

}  // namespace Tallowin::Game::Define
