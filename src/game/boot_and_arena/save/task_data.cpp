/*
 * Tracks the player's progress through the levels of each task in the task table. `InitAll` gives
 * every listed task a recorder, `AddCount` raises its count and announces a level that can be
 * claimed, and `AddLevel` spends the target and moves on.
 */
#include "game/boot_and_arena/save/task_data.h"

#include <algorithm>

#include "core/events/event_system.h"
#include "game/economy/tables/task_table.h"
#include "game/event_id.h"
#include "platform/json_record.h"

namespace Tallowin::Game {

bool TaskRecorder::isComplete() const {
    const TDTask* task = TDTaskTable::Find(id);
    // A task that has left the table counts as complete, which spares the other methods a null
    // from `Find`.
    return !task || level >= task->levelCount();
}

bool TaskRecorder::canClaim() const {
    return !isComplete() && count >= TDTaskTable::Find(id)->GetAchieveCount(level);
}

void TaskRecorder::AddCount(int co) {
    Store(count, count + co);
    if (canClaim()) EventSystem::S()->Send(EventID::OnTaskFinishEvent);
}

void TaskRecorder::AddLevel(int co) {
    if (isComplete()) return;
    // Any surplus carries over: a count of 12 against a target of 10 leaves 2. The count is not
    // checked here, so callers ask `canClaim` first.
    count -= TDTaskTable::Find(id)->GetAchieveCount(level);
    Store(level, level + co);
    EventSystem::S()->Send(EventID::OnTaskAddLevel);
}

void TaskRecorder::MapJson(Platform::JsonFields& fields) {
    fields("id", id)("level", level)("count", count);
}

void TaskData::InitAll() {
    for (const TDTask* task : TDTaskTable::dataList()) {
        // Recorders already present keep their progress.
        if (!GetRecorder(task->id)) TaskRewardsList.emplace_back().SetId(task->id);
    }
    SetDataDirty();
}

std::map<int, TaskRecorder*> TaskData::GetRewardMap() {
    std::map<int, TaskRecorder*> recorders;
    // The pointers lead into the list and go stale when it grows.
    for (TaskRecorder& recorder : TaskRewardsList) recorders.emplace(recorder.id, &recorder);
    return recorders;
}

TaskRecorder* TaskData::GetRecorder(int id) {
    const auto found = std::ranges::find(TaskRewardsList, id, &TaskRecorder::id);
    return found == TaskRewardsList.end() ? nullptr : &*found;
}

bool TaskData::IsHaveFinish() const {
    return std::ranges::any_of(TaskRewardsList, &TaskRecorder::canClaim);
}

void TaskData::MapJson(Platform::JsonFields& fields) {
    fields("TaskRewardsList", TaskRewardsList);
}

}  // namespace Tallowin::Game
