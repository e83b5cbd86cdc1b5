/*
 * Runs a `TaskLoop` on its own thread, which sleeps on a condition variable when a pass finds
 * nothing. Posting queues the work and then signals. The signal is a flag kept under the lock, so
 * one that arrives before the thread sleeps is not lost. `AwaitIdle` waits on the same condition
 * variable, hence `notify_all`.
 */
#include "core/threads/thread_handler.h"

#include "core/base/e_runner.h"
#include "core/base/log.h"

namespace Dorvi {

ThreadHandler::ThreadHandler(std::string threadName) : m_ThreadName(std::move(threadName)) {
    SetIsRunning(true);
}

ThreadHandler::~ThreadHandler() {
    // Joins the thread, since destroying a `std::thread` that is still joinable ends the program.
    SetIsRunning(false);
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostTask(std::move(task));
    // Signalling before queuing could wake the thread to an empty queue and let it sleep again
    // with the work waiting.
    Signal();
}

void ThreadHandler::PostAction(Action action) {
    if (!AcceptsWork()) return;
    m_TaskLoop.PostAction(std::move(action));
    Signal();
}

void ThreadHandler::SetIsRunning(bool running) {
    // Setting the same state twice does nothing, so the thread is neither started nor joined
    // twice.
    if (m_IsRunning.exchange(running) == running) return;
    // When stopping, this wakes a sleeping thread so that it sees the cleared flag; otherwise the
    // join would wait forever.
    Signal();
    if (running) {
        m_Thread = std::thread(&ThreadHandler::Loop, this);
    } else {
        m_Thread.join();
    }
}

void ThreadHandler::AwaitIdle() {
    std::unique_lock lock(m_Lock);
    m_ResetEvent.wait(lock, [this] { return !m_IsRunning || (!m_IsSignalled && !m_IsBusy); });
}

bool ThreadHandler::AcceptsWork() const {
    if (m_IsRunning) return true;
    Log::w("Work Thread Not Start.");
    return false;
}

void ThreadHandler::Signal() {
    const std::lock_guard lock(m_Lock);
    m_IsSignalled = true;
    m_ResetEvent.notify_all();
}

void ThreadHandler::Loop() {
    while (m_IsRunning) {
        // Stays true when the pass throws, so the entries that remain are tried at once instead of
        // waiting for a signal.
        bool foundWork = true;
        ERunner::Run([&] { foundWork = m_TaskLoop.OnceLoop(); });
        if (foundWork) continue;

        std::unique_lock lock(m_Lock);
        m_IsBusy = false;
        m_ResetEvent.notify_all();
        m_ResetEvent.wait(lock, [this] { return m_IsSignalled; });
        // Both flags change under one lock, so `AwaitIdle` can't find the handler idle between
        // taking the signal and doing the work.
        m_IsSignalled = false;
        m_IsBusy = true;
    }
}

}  // namespace Dorvi
