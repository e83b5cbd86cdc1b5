/*
 * Decides the player's test groups and the size of cash amounts. A group is looked up once,
 * reported to analytics and saved, and later calls read the save, so a changed remote variant does
 * not move the player. Amounts come from fixed lists first and from random ranges afterwards.
 */
#include "core/util/helper.h"
#include "core/util/random_helper.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/define.h"
#include "game/economy/remote_config/embed_ab_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Tallowin::Game {
namespace {

// The saved value that makes the getters below ask for a variant.
constexpr int kNoGroupYet = -1;

ABType RewardGroupOf(std::string_view variant) {
    for (const ABType group : {ABType::abkey1, ABType::abkeyE, ABType::abkeyF}) {
        if (variant == EnumName(group)) return group;
    }
    // An empty or unknown variant ends up here, and GetPaypalRewardAbBase then saves it as the
    // final group.
    return ABType::abkey2;
}

std::string ToCents(float amount) {
    return Platform::FormatNumber(amount, "0.00");
}

}  // namespace

ABType RewardMgr::GetPaypalRewardAbBase() {
    GameData& save = *PlayerInfoMgr::data();
    if (save.AbRewardType == kNoGroupYet) {
        const ABType group = RewardGroupOf(EmbedABMgr::S()->GetVariantByDesc("PaypalRewardBaseAB"));
        DataAnalysisMgr::S()->CustomEvent("ABRewardTest", EnumName(group));
        save.SetAbRewardType(static_cast<int>(group));
    }
    return static_cast<ABType>(save.AbRewardType);
}

WithDrawABType RewardMgr::GetWithDrawAbBase() {
    GameData& save = *PlayerInfoMgr::data();
    if (save.AbWithDrawType == kNoGroupYet) {
        const bool countsBalls = EmbedABMgr::S()->GetVariantByDesc("WithDrawBaseAB") == "abkeyBall";
        const WithDrawABType group = countsBalls ? WithDrawABType::abkeyball : WithDrawABType::abkeyad;
        DataAnalysisMgr::S()->CustomEvent("WithDrawABTest", EnumName(group));
        save.SetAbWithDrawType(static_cast<int>(group));
    }
    return static_cast<WithDrawABType>(save.AbWithDrawType);
}

std::string RewardMgr::GetRewardForPaypal() {
    const auto& config = *GamingRewardRemoteConfMgr::S();
    const ABType group = GetPaypalRewardAbBase();
    const AmountParams params = config.GetAmountParams(group, PlayerInfoMgr::data()->balance());

    const int handedOut = Platform::Preferences::GetInt(Define::Reward_ThreeTimesReward);
    // With three fixed amounts, the counts 0, 1 and 2 pick one each, and 3 goes on to the formula.
    // A negative count skips the list.
    if (handedOut >= 0 && handedOut < std::ssize(params.firstAmounts)) {
        Platform::Preferences::SetInt(Define::Reward_ThreeTimesReward, handedOut + 1);
        return params.firstAmounts[handedOut];
    }
    // Luck can lower the amount as well as raise it. With base 5, factor 2, randomBase 1 and buff
    // 0.5, the result lies between 9.50 and 10.50.
    const float luck = RandomHelper::Range(-params.randomBase, params.randomBase);
    return ToCents(params.base * params.segmentFactor + luck * config.GetRewardBuff(group));
}

std::string RewardMgr::GetAbkey3Count() const {
    const GameData& save = *PlayerInfoMgr::data();
    const int changes = save.GetPaypalCount;
    if (changes == 0) return "200";
    if (changes == 1) return "100";
    if (changes >= 2 && changes <= 5) return ToCents(RandomHelper::Range(20.f, 30.f));
    // Covers the sixth change and those after the tenth. The seventh to tenth go on to the range
    // below.
    if (changes < 7 || changes > 10) return ToCents(RandomHelper::Range(10.f, 30.f));

    const auto& config = *GamingRewardRemoteConfMgr::S();
    // The configured boost applies up to and including the balance limit; above it the factor is
    // 1.
    const float boost = save.balance() <= config.GetRewardABkey3Mix() ? config.GetRewardABkey3Parm() : 1;
    return ToCents(RandomHelper::Range(10.f, 20.f) * boost);
}

std::string RewardMgr::GetShowCash(std::string_view count) {
    return PlayerInfoMgr::FormatCash(Helper::String2Float(count));
}

}  // namespace Tallowin::Game
