#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A few threads that share a batch of tasks with the thread that hands it to them, for work that must be done
/// before that thread goes on, such as a frame's new pictures. They sleep between batches.
class WorkTeam {
public:
    /// `helpers` threads beside the caller's own.
    explicit WorkTeam(int helpers);
    ~WorkTeam();
    WorkTeam(const WorkTeam&) = delete;
    WorkTeam& operator=(const WorkTeam&) = delete;

    /// Threads in all, the caller's included.
    int size() const { return static_cast<int>(m_Helpers.size()) + 1; }

    /// Calls `task(index, member)` once for each index below `count`, and returns when all have returned. `member` is
    /// below `size()` and names the thread, 0 being the caller's, so that a task may keep state for each thread. A
    /// task must not throw. One batch at a time, from one thread.
    void Run(size_t count, const std::function<void(size_t index, int member)>& task);

private:
    void Help(int member);
    /// Takes indices until none are left.
    void Work(int member);

    std::mutex m_Lock;
    std::condition_variable m_Wake, m_Done;
    const std::function<void(size_t, int)>* m_Task = nullptr;
    size_t m_Count = 0, m_Next = 0, m_Finished = 0;
    unsigned m_Batch = 0;
    bool m_Stopping = false;
    std::vector<std::thread> m_Helpers;
};

}  // namespace Engine
