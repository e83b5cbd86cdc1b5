/*
 * Collects posted work in two lists under a lock and runs it from two others that only the
 * draining thread touches. Each pass first moves the new entries across, then works from the back
 * of the running list. Entries left over from an earlier pass stay in front of the new ones, and
 * so run after them.
 */
#include "core/threads/task_loop.h"

#include <iterator>

namespace Dorvi {

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    const std::lock_guard lock(m_Lock);
    // `RunTasks` calls each task without a check, so null is kept out here.
    if (task) m_AddTaskList.push_back(std::move(task));
}

void TaskLoop::PostAction(Action action) {
    const std::lock_guard lock(m_Lock);
    m_AddActionList.push_back(std::move(action));
}

template <class Entry>
void TaskLoop::HandOver(std::vector<Entry>& posted, std::vector<Entry>& running) {
    const std::lock_guard lock(m_Lock);
    running.insert(running.end(), std::make_move_iterator(posted.begin()), std::make_move_iterator(posted.end()));
    posted.clear();
}

bool TaskLoop::OnceLoop() {
    // Both run before the results are combined; a direct `||` would skip the tasks whenever there
    // were actions.
    const bool ranActions = RunActions();
    const bool ranTasks = RunTasks();
    return ranActions || ranTasks;
}

bool TaskLoop::RunActions() {
    HandOver(m_AddActionList, m_ActionList);
    const bool hasWork = !m_ActionList.empty();
    while (!m_ActionList.empty()) {
        const Action action = std::move(m_ActionList.back());
        // Popped before the call, so an action that throws is not run again.
        m_ActionList.pop_back();
        action();
    }
    return hasWork;
}

bool TaskLoop::RunTasks() {
    HandOver(m_AddTaskList, m_TaskList);
    const bool hasWork = !m_TaskList.empty();
    for (auto i = std::ssize(m_TaskList); i-- > 0;) {
        std::shared_ptr<IThreadTask> task = std::move(m_TaskList[i]);
        m_TaskList.erase(m_TaskList.begin() + i);
        // An unfinished task returns to its old index. The loop then moves on to lower ones, so it
        // runs once per pass and keeps its place.
        if (!task->Execute()) m_TaskList.insert(m_TaskList.begin() + i, std::move(task));
    }
    return hasWork;
}

}  // namespace Dorvi
