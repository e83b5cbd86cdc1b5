#pragma once

#include <memory>

#include "core/base/mono_singleton.h"
#include "core/threads/task_loop.h"

namespace Dorvi {

class ThreadHandler;

/// Drains the main thread's queue once a frame.
class MainThreadHandler final : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[App]/AppLoopMgr"};

    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Action action) override;

private:
    void OnUpdate() override;
    void OnDestroy() override;
};

/// The queues of the main thread and of the one work thread. Its first use must be on the main thread; after that
/// any thread may post, even while the application quits. The work thread is joined when the scene goes.
class ThreadMgr final : public TSingleton<ThreadMgr> {
public:
    ThreadMgr();
    ~ThreadMgr() override;

    /// Does no more than the first use does, at a moment of the caller's choosing.
    void Init() {}

    IThreadHandler* mainThread() { return &m_MainThread; }
    IThreadHandler* workThread();

    void OnSingletonInit() override;

private:
    friend class MainThreadHandler;

    /// It lives here and not in the component that drains it, which other threads could not follow safely.
    TaskLoop m_MainThread;
    std::unique_ptr<ThreadHandler> m_WorkThread;
};

}  // namespace Dorvi
