/*
 * Shares out the indices of a batch between the helper threads and the caller. `Begin` publishes
 * the batch under the lock, `Work` hands out one index at a time, and `Wait` lets the caller work
 * too, then blocks until the finished count reaches the batch's size.
 */
#include "engine/base/work_team.h"

namespace Engine {

WorkTeam::WorkTeam(int helpers) {
    for (int member = 1; member <= helpers; ++member) m_Helpers.emplace_back([this, member] { Help(member); });
}

WorkTeam::~WorkTeam() {
    Wait();
    {
        const std::lock_guard lock(m_Lock);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    for (std::thread& helper : m_Helpers) helper.join();
}

void WorkTeam::Begin(size_t count, const std::function<void(size_t, int)>* task, bool wakeForOne) {
    {
        const std::lock_guard lock(m_Lock);
        m_Task = task;
        m_Count = count;
        m_Next = m_Finished = 0;
        ++m_Batch;
    }
    // A single task is quicker done than handed over, when the caller takes it at once.
    if (count > 1 || wakeForOne) m_Wake.notify_all();
}

void WorkTeam::Run(size_t count, const std::function<void(size_t, int)>& task) {
    Wait();
    if (count == 0) return;
    Begin(count, &task, false);
    Wait();
}

void WorkTeam::Start(size_t count, std::function<void(size_t, int)> task) {
    Wait();
    if (count == 0) return;
    m_Started = std::move(task);
    Begin(count, &m_Started, true);
}

void WorkTeam::Wait() {
    // Read without the lock, since helpers never write it.
    if (!m_Task) return;
    Work(0);
    {
        std::unique_lock lock(m_Lock);
        m_Done.wait(lock, [this] { return m_Finished == m_Count; });
        m_Task = nullptr;
    }
    m_Started = nullptr;
}

void WorkTeam::Help(int member) {
    unsigned seen = 0;
    while (true) {
        {
            std::unique_lock lock(m_Lock);
            // Comparing batch numbers lets a helper that was busy during `notify_all` still notice
            // the new batch.
            m_Wake.wait(lock, [&] { return m_Stopping || m_Batch != seen; });
            if (m_Stopping) return;
            seen = m_Batch;
        }
        Work(member);
    }
}

void WorkTeam::Work(int member) {
    std::unique_lock lock(m_Lock);
    while (m_Task && m_Next < m_Count) {
        const size_t index = m_Next++;
        const auto& task = *m_Task;
        // Holding the lock here would run the tasks one by one. The reference stays good, as
        // `Wait` cannot clear the task before this index counts as finished.
        lock.unlock();
        task(index, member);
        lock.lock();
        if (++m_Finished == m_Count) m_Done.notify_all();
    }
}

}  // namespace Engine
