#pragma once

#include <string_view>

#include "core/base/run.h"

/// What a game needs of the ad system to play a full-screen ad.
namespace Dorvi {

/// The ad interfaces of the shipped tables.
inline constexpr std::string_view kRewardInterface = "Reward0";
inline constexpr std::string_view kInterInterface = "Inter0";
/// Their placements.
inline constexpr std::string_view kRewardPlacement = "MainReward";
inline constexpr std::string_view kInterPlacement = "MainInter";
inline constexpr std::string_view kBannerPlacement = "MainBanner";
inline constexpr std::string_view kMixViewPlacement = "PopMixView";

namespace CustomExtensions {

bool IsAdReady(std::string_view adInterface);
/// Whether the placement is outside its show interval and its first interface has an ad.
bool IsMixViewAdReady(std::string_view adPlacement);

/// `callback` follows the caller's own after every rewarded display that was no interstitial.
void SetAdCommonCallback(Action callback);

/// Shows the placement `pId` if the interface `inter` has an ad; otherwise a rewarded video says so in a toast.
/// `callBack` learns whether the ad was clicked. It runs only after a display that earned its reward, so nothing may
/// wait for it. `tag` labels the analytics events.
void PlayAd(std::string_view tag, Run<bool> callBack, std::string_view inter = kRewardInterface,
            std::string_view pId = kRewardPlacement);

}  // namespace CustomExtensions
}  // namespace Dorvi
