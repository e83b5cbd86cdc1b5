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
    /// Hands a batch to the helpers alone and returns at once, keeping `task` until `Wait`; so the caller can go on
    /// while they work. A team without helpers leaves it all to `Wait`.
    void Start(size_t count, std::function<void(size_t index, int member)> task);
    /// Joins in the batch that `Start` began, if any, and returns when all its tasks have returned. `Run` and `Start`
    /// wait for it first.
    void Wait();

private:
    void Begin(size_t count, const std::function<void(size_t, int)>* task, bool wakeForOne);

    void Help(int member);
    /// Takes indices until none are left.
    void Work(int member);

    std::mutex m_Lock;
    std::condition_variable m_Wake, m_Done;
    const std::function<void(size_t, int)>* m_Task = nullptr;
    /// The task of a batch that `Start` began.
    std::function<void(size_t, int)> m_Started;
    size_t m_Count = 0, m_Next = 0, m_Finished = 0;
    unsigned m_Batch = 0;
    bool m_Stopping = false;
    std::vector<std::thread> m_Helpers;
};

}  // namespace Engine
