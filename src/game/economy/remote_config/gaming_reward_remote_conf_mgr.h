#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/mono_singleton.h"
#include "game/economy/remote_config/ab_type.h"
#include "game/economy/remote_config/reward_config.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// What decides the cash offers of one reward group at one balance.
struct AmountParams {
    float base;
    float randomBase;
    float dayBuff;
    float segmentFactor;
    std::string noWatchADCount;
    std::array<std::string, 3> firstAmounts;
};

/// Holds the reward configuration in force: the defaults, until the key-value service answers. It is never stored, and
/// every getter reads the record anew. `RewardConfig` says what the numbers mean.
class GamingRewardRemoteConfMgr final : public TMonoSingleton<GamingRewardRemoteConfMgr> {
public:
    /// Puts the defaults in force and starts the fetch.
    void Init();
    /// Throws, and changes nothing, when the value is no JSON object.
    void OnRemoteValueFetched(const std::string& value);

    GamingRewardRemoteConfMgr* GetConfig() { return this; }
    const RewardConfig& data() const { return m_Data; }

    float GetParmClearCount(int id) const;
    float GetFlyGiftP() const { return Number(m_Data.flyGiftP); }
    float GetRndomRewardP() const { return Number(m_Data.randomRewardP); }
    /// A fresh draw each time.
    float GetRandomRewardCount() const;
    float GetCardsRewardCount() const { return Number(m_Data.cardsRewardCount); }
    int GetInterADPro() const;
    float GetRewardABkey3Mix() const { return Number(m_Data.rewardABkey3Mix); }
    float GetRewardABkey3Parm() const { return Number(m_Data.rewardABkey3Parm); }

    bool GetDailyCheckInIsOpen() const { return m_Data.DailyCheckInIsOpen; }
    int GetDailyCheckInWatchAdCout() const { return m_Data.DailyCheckInWatchAdCout; }
    /// Both throw for an entry that their list lacks.
    int GetDailyCheckIn_Day(int id) const;
    int GetDailyCheckIn_Reward(int id) const;

    /// The target of the player's withdrawal group, which this fixes if it was still open.
    const std::string& GetWithDrawCount() const;
    std::vector<std::string> GetwithdrawSmallRequireF_new_DayList() const;
    /// The day's ad counts, of which there is at least one; nothing for a day without a ladder.
    std::optional<std::vector<int>> GetwithdrawSmallRequireF_new_IndexList(int day) const;

    /// The one place that tells the parameter groups B, E and F apart.
    AmountParams GetAmountParams(ABType type, float balance) const;
    /// What multiplies the random part of today's amounts.
    float GetRewardBuff(ABType type) const;

    float GetBase_B() const { return Number(m_Data.base_B); }
    float GetRandomBase_B() const { return Number(m_Data.randomBase_B); }
    float GetDayBuff_B() const { return Number(m_Data.dayBuff_B); }
    float GetSegmentModCount_B(float value) const {
        return Factor(m_Data.segmentMod_B, m_Data.segmentModCount_B, value);
    }
    const std::string& GetNoWatchADCount_B() const { return m_Data.noWatchADCount_B; }
    const std::string& Getbase_B_First() const { return m_Data.base_B_First; }
    const std::string& Getbase_B_Second() const { return m_Data.base_B_Second; }
    const std::string& Getbase_B_Third() const { return m_Data.base_B_Third; }

    float GetBase_E() const { return Number(m_Data.base_E); }
    float GetRandomBase_E() const { return Number(m_Data.randomBase_E); }
    float GetDayBuff_E() const { return Number(m_Data.dayBuff_E); }
    float GetSegmentModCount_E(float value) const {
        return Factor(m_Data.segmentMod_E, m_Data.segmentModCount_E, value);
    }
    const std::string& GetNoWatchADCount_E() const { return m_Data.noWatchADCount_E; }
    const std::string& Getbase_E_First() const { return m_Data.base_E_First; }
    const std::string& Getbase_E_Second() const { return m_Data.base_E_Second; }
    const std::string& Getbase_E_Third() const { return m_Data.base_E_Third; }

    float GetBase_F() const { return Number(m_Data.base_F); }
    float GetRandomBase_F() const { return Number(m_Data.randomBase_F); }
    float GetDayBuff_F() const { return Number(m_Data.dayBuff_F); }
    float GetSegmentModCount_F(float value) const {
        return Factor(m_Data.segmentMod_F, m_Data.segmentModCount_F, value);
    }
    const std::string& GetNoWatchADCount_F() const { return m_Data.noWatchADCount_F; }
    const std::string& Getbase_F_First() const { return m_Data.base_F_First; }
    const std::string& Getbase_F_Second() const { return m_Data.base_F_Second; }
    const std::string& Getbase_F_Third() const { return m_Data.base_F_Third; }

private:
    static float Number(const std::string& text);
    /// The factor of the segment that the value lies in. The last one also serves whatever lies in none.
    static float Factor(const std::string& bounds, const std::string& factors, float value);

    RewardConfig m_Data;
};

}  // namespace Tallowin::Game
