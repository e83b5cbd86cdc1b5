/*
 * Reads a task's levels out of two "|" lists that run in parallel. The reward list alone decides
 * how many levels there are, so the target list needs an entry for each reward.
 */
#include "game/economy/tables/task_table.h"

#include "core/util/helper.h"
#include "game/economy/tables/list_cell.h"

namespace Tallowin::Game {

int TDTask::levelCount() const {
    return static_cast<int>(Helper::String2ListString(rewardCount, "|").size());
}

int TDTask::GetAchieveCount(int level) const {
    // The fallback is text because it goes through the same conversion as a found value.
    return Helper::String2Int(ListCellAt(achieveCount, level, id).value_or("-1"));
}

int TDTask::GetRewardCount(int level) const {
    return Helper::String2Int(ListCellAt(rewardCount, level, id).value_or("-1"));
}

}  // namespace Tallowin::Game
