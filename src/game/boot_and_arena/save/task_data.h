#pragma once

#include <map>
#include <vector>

#include "game/boot_and_arena/save/saved_record.h"

namespace Tallowin::Game {

/// The rows of the task table that play counts towards.
namespace TaskId {
inline constexpr int kReachTopBall = 1;
inline constexpr int kSpinWheel = 2;
inline constexpr int kUseTool = 3;
}  // namespace TaskId

/// The player's progress on one task.
class TaskRecorder final : public SavedRecord {
public:
    /// Whether every level has been claimed. A task that has left the table counts as complete.
    bool isComplete() const;
    bool canClaim() const;

    /// Announces the task each time that it leaves a level ready to claim.
    void AddCount(int co);
    /// Claims the level. Progress beyond its target carries over.
    void AddLevel(int co);
    void SetId(int taskId) { Store(id, taskId); }

    void MapJson(Platform::JsonFields& fields);

    int id = 0;
    /// How many levels have been claimed.
    int level = 0;
    int count = 0;
};

/// The progress on all tasks. No day's reset clears it.
class TaskData final : public SavedRecord {
public:
    /// Gives every row of the task table a recorder. Pointers to recorders hold from then on.
    void InitAll();

    std::map<int, TaskRecorder*> GetRewardMap();
    TaskRecorder* GetRecorder(int id);
    /// Whether any task has a level ready to claim.
    bool IsHaveFinish() const;

    void MapJson(Platform::JsonFields& fields);

    std::vector<TaskRecorder> TaskRewardsList;
};

}  // namespace Tallowin::Game
