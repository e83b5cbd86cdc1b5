/*
 * Runs the steps in the order of appending. Update executes the current one, reports the overall
 * progress and moves on once the step is finished.
 */
#include "core/actors/execute_node_container.h"

namespace Dorvi {

void ExecuteNodeContainer::Start() {
    m_CurrentIndex = -1;
    MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::Update() {
    if (!m_CurrentNode) return;
    m_CurrentNode->OnExecute();

    const auto count = static_cast<float>(m_NodeList.size());
    // With 4 steps, the third (index 2) at half its progress gives 0.5 / 4 + 1 / 4 * 2 = 0.625.
    m_TotalSchedule = m_CurrentNode->progress() / count + 1 / count * static_cast<float>(m_CurrentIndex);
    On_ExecuteScheduleEvent(m_TotalSchedule);
    if (m_CurrentNode->isFinish()) MoveToNextUpdateFunc();
}

void ExecuteNodeContainer::MoveToNextUpdateFunc() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();

    // An empty list ends right here on the call from Start.
    if (++m_CurrentIndex >= std::ssize(m_NodeList)) {
        m_TotalSchedule = 1;
        m_CurrentNode = nullptr;
        // A listener may free the container, so this comes last and the listeners leave it first.
        const Event<> ended = std::move(On_ExecuteContainerEndEvent);
        return ended();
    }
    m_CurrentNode = m_NodeList[m_CurrentIndex].get();
    m_CurrentNode->OnBegin();
    if (m_CurrentIndex == 0) On_ExecuteContainerBeginEvent();
    On_ExecuteTipsEvent(m_CurrentNode->tips());
}

}  // namespace Dorvi
