/*
 * Keeps earned but unpaid rewards in the save record and pays each as it leaves the list. Earn
 * enters a reward and returns a copy, whose id lets Credit find the entry and remove it before Pay
 * runs. Copies share that id, so the first to call Credit pays and the others find nothing.
 */
#include "game/economy/rewards/earned_reward.h"

#include <algorithm>

#include "core/util/helper.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "platform/json_record.h"

namespace Tallowin::Game {
namespace {

/// Ids need only be unique within a run, as each starts by paying what is left of the last one's.
int s_LastId = 0;

void Pay(GameData& save, const EarnedReward& reward) {
    save.SetDataDirty();
    switch (reward.type) {
        case RewardType::Cash: return save.SetPaypalCount(Helper::String2Float(reward.count));
        case RewardType::Diamond: return save.SetDiamondCount(Helper::String2Int(reward.count));
        case RewardType::AnyBall: return save.SetUseAnyBallCount(1);
        case RewardType::SuckBall: return save.SetUseSuckBallCount(1);
        // A picture has no counter here, so leaving the list is all that crediting does to it.
        case RewardType::Pic: return;
    }
}

}  // namespace

EarnedReward EarnedReward::Earn(RewardType type, std::string count, std::string source) {
    GameData& save = *PlayerInfoMgr::data();
    save.SetDataDirty();
    return save.OwedRewards.emplace_back(EarnedReward{++s_LastId, type, std::move(count), std::move(source)});
}

void EarnedReward::CreditAll() {
    GameData& save = *PlayerInfoMgr::data();
    // The list is emptied before the first payment, so the loop runs over entries that are no
    // longer owed.
    for (const EarnedReward& reward : std::exchange(save.OwedRewards, {})) Pay(save, reward);
}

bool EarnedReward::isOwed() const {
    return std::ranges::count(PlayerInfoMgr::data()->OwedRewards, id, &EarnedReward::id) > 0;
}

void EarnedReward::Credit() const {
    GameData& save = *PlayerInfoMgr::data();
    if (std::erase_if(save.OwedRewards, [this](const EarnedReward& owed) { return owed.id == id; })) Pay(save, *this);
}

void EarnedReward::MapJson(Platform::JsonFields& fields) {
    // The id is not saved. Loaded entries therefore have id 0, and CreditAll pays them by going
    // through the list instead of looking for ids.
    fields("type", type)("count", count)("source", source);
}

}  // namespace Tallowin::Game
