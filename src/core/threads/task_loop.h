#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/threads/thread_task.h"

namespace Dorvi {

/// A queue that many threads fill and one drains. Only the hand-over is locked, so running work may post more.
class TaskLoop final : public IThreadHandler {
public:
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Action action) override;

    /// Runs what has been posted so far; false when that was nothing. An exception drops the entry that threw and
    /// leaves the others for the next pass.
    bool OnceLoop();

private:
    template <class Entry>
    void HandOver(std::vector<Entry>& posted, std::vector<Entry>& running);
    bool RunActions();
    bool RunTasks();

    std::mutex m_Lock;
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;
    std::vector<Action> m_AddActionList;
    std::vector<Action> m_ActionList;
};

}  // namespace Dorvi
