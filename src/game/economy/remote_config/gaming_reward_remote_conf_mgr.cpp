/*
 * Serves the reward configuration to its callers, turning the stored texts into numbers on each
 * call. Init goes back to the defaults and starts the fetch; the reply then replaces the record as
 * a whole, so values read before and after it can differ. The getters parse without checks of
 * their own and lean on RewardConfig::FromReply, which keeps unusable texts out. GetAmountParams
 * gathers the values of one group, and GetRewardBuff picks the day factor out of them.
 */
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"

#include "core/util/helper.h"
#include "core/util/random_helper.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "platform/json.h"
#include "services/config/sdk_config.h"
#include "services/remote_config/key_value_fetch.h"

namespace Tallowin::Game {

void GamingRewardRemoteConfMgr::Init() {
    m_Data = {};
    const KeyValueConfig& service = SDKConfig::S()->keyValueConfig;
    CustomExtensions::FetchRemoteConfParams(
        service.appName, "reward_config", {this, &GamingRewardRemoteConfMgr::OnRemoteValueFetched}, "all", service.url);
}

void GamingRewardRemoteConfMgr::OnRemoteValueFetched(const std::string& value) {
    m_Data = RewardConfig::FromReply(Platform::Json::Parse(value));
}

float GamingRewardRemoteConfMgr::GetParmClearCount(int id) const {
    return Helper::String2ListFloat(m_Data.parmClearCount, "|").at(id);
}

float GamingRewardRemoteConfMgr::GetRandomRewardCount() const {
    const std::vector<int> range = Helper::String2ListInt(m_Data.randomRewardCount, "|");
    // Both entries exist, as the default has two and FromReply refuses a shorter list.
    return static_cast<float>(RandomHelper::Range(range[0], range[1]));
}

int GamingRewardRemoteConfMgr::GetInterADPro() const {
    return Helper::String2Int(m_Data.interADPro);
}

int GamingRewardRemoteConfMgr::GetDailyCheckIn_Day(int id) const {
    return Helper::String2ListInt(m_Data.DailyCheckIn_Day, "|").at(id);
}

int GamingRewardRemoteConfMgr::GetDailyCheckIn_Reward(int id) const {
    return Helper::String2ListInt(m_Data.DailyCheckIn_Reward, "|").at(id);
}

const std::string& GamingRewardRemoteConfMgr::GetWithDrawCount() const {
    const bool countsBalls = RewardMgr::S()->GetWithDrawAbBase() == WithDrawABType::abkeyball;
    return countsBalls ? m_Data.WithDraw2048Count : m_Data.WithDrawADCount;
}

std::vector<std::string> GamingRewardRemoteConfMgr::GetwithdrawSmallRequireF_new_DayList() const {
    return Helper::String2ListString(m_Data.withdrawSmallRequireF_new, ";");
}

std::optional<std::vector<int>> GamingRewardRemoteConfMgr::GetwithdrawSmallRequireF_new_IndexList(int day) const {
    const std::vector<std::string> days = GetwithdrawSmallRequireF_new_DayList();
    // Days count from 0, so the seven default ladders serve days 0 to 6, and day 7 gives nothing
    // rather than an empty list.
    if (day < 0 || day >= std::ssize(days)) return std::nullopt;
    return Helper::String2ListInt(days[day], "|");
}

AmountParams GamingRewardRemoteConfMgr::GetAmountParams(ABType type, float balance) const {
    switch (type) {
        case ABType::abkeyE:
            return {GetBase_E(),           GetRandomBase_E(),
                    GetDayBuff_E(),        GetSegmentModCount_E(balance),
                    GetNoWatchADCount_E(), {Getbase_E_First(), Getbase_E_Second(), Getbase_E_Third()}};
        case ABType::abkeyF:
            return {GetBase_F(),           GetRandomBase_F(),
                    GetDayBuff_F(),        GetSegmentModCount_F(balance),
                    GetNoWatchADCount_F(), {Getbase_F_First(), Getbase_F_Second(), Getbase_F_Third()}};
        // Both abkey1 and abkey2 end up here and share the B values.
        default:
            return {GetBase_B(),           GetRandomBase_B(),
                    GetDayBuff_B(),        GetSegmentModCount_B(balance),
                    GetNoWatchADCount_B(), {Getbase_B_First(), Getbase_B_Second(), Getbase_B_Third()}};
    }
}

float GamingRewardRemoteConfMgr::GetRewardBuff(ABType type) const {
    const GameData& save = *PlayerInfoMgr::data();
    // Up to day 0 the factor is 1 for every group. For abkey1 it stays 1 afterwards, although
    // GetAmountParams would hand that group the B factor.
    if (save.passDay <= 0 || type == ABType::abkey1) return 1;
    return GetAmountParams(type, save.balance()).dayBuff;
}

float GamingRewardRemoteConfMgr::Number(const std::string& text) {
    return Helper::String2Float(text);
}

float GamingRewardRemoteConfMgr::Factor(const std::string& bounds, const std::string& factors, float value) {
    const std::vector<float> starts = Helper::String2ListFloat(bounds, "|");
    // A list of bounds without entries passes the check in ReadGroup, and the factors may then be
    // empty too, so there would be nothing to look up.
    if (starts.empty()) return 0;
    size_t segment = 0;
    while (segment + 1 < starts.size() && !(starts[segment] <= value && value < starts[segment + 1])) ++segment;
    // The index fits because ReadGroup never leaves fewer factors than bounds.
    return Helper::String2ListFloat(factors, "|")[segment];
}

}  // namespace Tallowin::Game
