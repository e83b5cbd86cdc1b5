#pragma once

#include <string>
#include <utility>

#include "core/base/mono_singleton.h"
#include "engine/base/value.h"
#include "game/economy/remote_config/ab_type.h"
#include "game/economy/rewards/earned_reward.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Decides when the game offers a reward and how large it is, opens the popup for it, and counts the watched ads.
/// Only players from paid installs are offered cash and cards. An offer that is refused is dropped, not queued.
class RewardMgr final : public TMonoSingleton<RewardMgr> {
public:
    /// Once, before the HUD opens.
    void Init();

    // The arena's occasions for cash: a new highest ball, the `count`th merge of one drop, and any drop.
    void ShowLevelUpReward(int level);
    void ShowContinuousMergeReward(int count);
    void ShowRandomReward();
    /// Offers the next cash amount, unless an offer is open or was made just now. `args` may hold a ball's level.
    void ShowPopPaypalRewardPanel(PpRewardType type, const Args& args = {});
    void ShowFlyReward();
    void CheckShowCardsRewardPanel(int key, const Args& param);

    /// Earns the prize of a wheel's segment as the spin starts, so that no quit can lose it.
    void EarnTurntableAward(int id);
    /// Presents that prize, or draws one for the segment if none has been earned.
    void TurntableAward(int id);

    /// Earns a reward and opens the popup that confirms and credits it. One that still waits there is credited at once.
    void ShowPopRewardPanel(RewardType type, std::string count, std::string source);
    /// The same for a reward that was earned before some animation. It is taken from the caller, so a second call does
    /// nothing: make one when the animation ends, and one when its screen closes.
    void ShowPopRewardPanel(EarnedReward& reward);
    /// For that popup: the reward that waits there, which is then the caller's to credit.
    EarnedReward TakePresented() { return std::exchange(m_Presented, {}); }

    /// The first call of an install fixes the player's group, with the default if the tests have not arrived.
    ABType GetPaypalRewardAbBase();
    WithDrawABType GetWithDrawAbBase();

    /// The next cash amount. Each call uses up one of the three fixed first amounts while they last.
    std::string GetRewardForPaypal();
    /// An amount that shrinks with the number of the balance's changes.
    std::string GetAbkey3Count() const;
    /// An amount as the player reads it.
    static std::string GetShowCash(std::string_view count);

    /// Has the wallet's guide opened by its path when the day's first target is reached. The HUD does without it.
    void InitTaskDrawEvent();
    void OnTaskDrawCountUpdate(int key, const Args& param);

private:
    void CountWatchedAd();
    void CountTowardsPhoneTip();
    void CheckShowWalletGuide(int key, const Args& param);
    /// Clears the flag for some seconds of game time.
    void CoolDown(bool& isReady, float seconds);

    bool isCanShowPoppal = true;
    bool isCanChackCards = true;
    /// A combo's offer is waiting for the merges to settle.
    bool isShowMerge = false;
    /// The cash offers of this run, counted until the phone tip has been shown.
    int RewardCount = 0;
    EarnedReward m_WheelPrize;
    /// What waits in the confirmation popup.
    EarnedReward m_Presented;
};

}  // namespace Tallowin::Game
