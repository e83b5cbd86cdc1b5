#pragma once

#include <string>

#include "game/prelude.h"
#include "resources/tables/table.h"

namespace Tallowin::Game {

/// A task: a ladder of levels, each with a target count and a reward in diamonds.
struct TDTask {
    int id = 0;
    /// The language key of a format that takes the level's target.
    std::string title;
    std::string achieveCount;
    int rewardName = 0;
    std::string rewardCount;

    int levelCount() const;
    /// These give -1, with an error in the log, for a level that the row lacks.
    int GetAchieveCount(int level) const;
    int GetRewardCount(int level) const;

    static constexpr TableTraits kTable{"Task"};
    static constexpr Column<TDTask> kColumns[] = {
        {"Id", &TDTask::id},
        {"Title", &TDTask::title},
        {"AchieveCount", &TDTask::achieveCount},
        {"RewardName", &TDTask::rewardName},
        {"RewardCount", &TDTask::rewardCount},
    };
};

using TDTaskTable = Table<TDTask>;

}  // namespace Tallowin::Game
