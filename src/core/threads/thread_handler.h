#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/threads/task_loop.h"

namespace Dorvi {

/// A background thread that drains a queue, and sleeps while the queue is empty. An exception is logged.
class ThreadHandler final : public IThreadHandler {
public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override;

    /// Work posted while the thread is stopped is dropped with a warning.
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Action action) override;

    const std::string& threadName() const { return m_ThreadName; }

    /// Stopping waits for the pass under way, so only the thread that owns the handler may set this.
    bool isRunning() const { return m_IsRunning; }
    void SetIsRunning(bool running);

    /// Blocks until the thread has nothing left to do.
    void AwaitIdle();

private:
    bool AcceptsWork() const;
    void Signal();
    void Loop();

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning = false;

    std::mutex m_Lock;
    std::condition_variable m_ResetEvent;
    bool m_IsSignalled = false;
    bool m_IsBusy = false;

    std::thread m_Thread;
};

}  // namespace Dorvi
