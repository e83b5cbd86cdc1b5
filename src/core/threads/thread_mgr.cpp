#include "core/threads/thread_mgr.h"

#include "core/threads/thread_handler.h"
#include "engine/render/atlas/sprite.h"
#include "engine/runtime.h"

namespace Dorvi {

void MainThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    ThreadMgr::S()->mainThread()->PostTask(std::move(task));
}

void MainThreadHandler::PostAction(Action action) {
    ThreadMgr::S()->mainThread()->PostAction(std::move(action));
}

void MainThreadHandler::OnUpdate() {
    ThreadMgr::S()->m_MainThread.OnceLoop();
}

void MainThreadHandler::OnDestroy() {
    ThreadMgr::S()->m_WorkThread->SetIsRunning(false);
}

ThreadMgr::ThreadMgr() : m_WorkThread(std::make_unique<ThreadHandler>("WorkThread")) {}

ThreadMgr::~ThreadMgr() = default;

IThreadHandler* ThreadMgr::workThread() {
    return m_WorkThread.get();
}

void ThreadMgr::OnSingletonInit() {
    // Without the component, as when the first use comes during the quit, nobody would join the thread.
    m_WorkThread->SetIsRunning(MainThreadHandler::S() != nullptr);
    Runtime::onAwaitBackgroundWork().Add(this, [this] { m_WorkThread->AwaitIdle(); });
    // Work posted once the thread has stopped would be dropped with a warning; a picture left unread is read when
    // it is drawn.
    Sprite::SetWorkThread({this, [this](std::function<void()> work) {
                               if (m_WorkThread->isRunning()) m_WorkThread->PostAction(std::move(work));
                           }});
}

}  // namespace Dorvi
