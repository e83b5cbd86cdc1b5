/*
 * Collects steps in a container made on the first Append, starts it with the component and ticks
 * it each frame until its end event frees it.
 */
#include "core/actors/abstract_start_process.h"

#include "core/actors/abstract_actor.h"
#include "core/base/log.h"

namespace Dorvi {

void AbstractStartProcess::Append(std::unique_ptr<ExecuteNode> step) {
    if (!step) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_unique<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(step));
}

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent.Add(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    m_ExecuteContainer->Start();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    // The container still exists here, so a listener reads a totalSchedule() of 1.
    m_OnProcessFinish();
    m_ExecuteContainer.reset();
    // Null if the listener has already removed this component.
    if (actor()) actor()->RemoveCom(this);
}

void AbstractStartProcess::OnUpdate() {
    if (m_ExecuteContainer) m_ExecuteContainer->Update();
}

}  // namespace Dorvi
