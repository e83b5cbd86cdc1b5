#pragma once

#include <memory>
#include <utility>

#include "core/base/run.h"

namespace Dorvi {

/// Work that may take several passes of a queue.
class IThreadTask {
public:
    virtual ~IThreadTask() = default;

    /// True when the task is finished; false to run again in the next pass.
    virtual bool Execute() = 0;
    virtual void ProcessResult() = 0;
};

/// The queue of one thread. Any thread may post. Within a pass the actions run before the tasks, and what was posted
/// last runs first. An action with an owner may only be made on, and posted to, the main thread.
class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Action action) = 0;
};

class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

/// Has another task process its result on the thread that this one is posted to.
class ResultTask final : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}

    bool Execute() override {
        if (m_Task) m_Task->ProcessResult();
        return true;
    }

private:
    std::shared_ptr<IThreadTask> m_Task;
};

/// A task that computes in `Execute` on one thread, calls `SendResult`, and gets `ProcessResult` on its source thread.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
public:
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

    void SendResult() {
        if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
    }

private:
    IThreadHandler* m_SourceThread;
};

}  // namespace Dorvi
