/*
 * Moves a component through its life by flags that are set before the matching hook is called, so
 * a hook that calls back in finds the new state. `EnableOrDisableIfDue` alone decides whether the
 * component runs; the other methods change what it looks at and then call it.
 */
#include "engine/scene/component.h"

#include "engine/base/guard.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_state.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    EnableOrDisableIfDue();
}

void Component::Destroy() {
    if (std::exchange(m_IsMarked, true)) return;
    SceneState::Get().markedComponents.emplace_back(this);
}

bool Component::isDestroyed() const {
    return m_IsMarked || m_IsTornDown || m_Node->isDestroyed();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!m_Node->activeInHierarchy()) {
        Platform::Console::Error("A routine cannot start on the inactive node " + m_Node->path());
        return {};
    }
    m_HasRoutines = true;
    return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    RoutineRunner::Stop(*this, id);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false)) RoutineRunner::StopAll(*this);
}

void Component::CreateIfDue() {
    if (m_IsCreated || m_IsTornDown || !m_Node->activeInHierarchy()) return;
    m_IsCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
    // Enabling a component on an inactive node gives false here, which equals `m_IsRunning`, so no
    // hook is called yet.
    const bool shouldRun = m_IsCreated && m_IsEnabled && !m_IsTornDown && m_Node->activeInHierarchy();
    if (shouldRun == m_IsRunning) return;
    m_IsRunning = shouldRun;
    ++SceneState::Get().structureVersion;
    if (shouldRun) {
        Scene::Schedule(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::TearDown() {
    if (std::exchange(m_IsTornDown, true)) return;
    // The flag just set makes `shouldRun` false, so a running component gets `OnDisable` before
    // `OnDestroy`.
    EnableOrDisableIfDue();
    if (m_IsCreated) Guarded([this] { OnDestroy(); });
    // Last, so that routines started by the two hooks above are stopped too.
    StopAllRoutines();
}

}  // namespace Engine
