/*
 * Runs the hooks of a frame, notifies running components and carries out deferred destruction, all
 * on the lists in the shared `SceneState`. `Schedule` enters a component into the lists,
 * `RunFrameHook` calls those that are running and started, and then drops the ones that no longer
 * run. Marked nodes and components stay valid until `FreeDestroyed`, which runs their tear-down
 * hooks before it frees them. `DestroyAll` repeats that until neither hidden parent has children.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_state.h"

namespace Engine {

void Scene::Unload() {
    for (const auto& root : roots()) {
        if (!root->isPersistent()) root->Destroy();
    }
}

size_t Scene::nodeCount() {
    const SceneState& state = SceneState::Get();
    // Each node counts itself when constructed, the two hidden ones included: 10 with both present
    // reads as 8.
    return state.nodeCount - (state.top ? 1 : 0) - (state.shelf ? 1 : 0);
}

uint64_t Scene::structureVersion() {
    return SceneState::Get().structureVersion;
}

Node& Scene::top() {
    std::unique_ptr<Node>& node = SceneState::Get().top;
    if (!node) {
        node.reset(new Node(""));
        // Set by hand, as `SpreadActivity` would find no parent and make it inactive. The shelf
        // keeps the default, so nodes refreshed under it come out inactive.
        node->m_IsActiveInHierarchy = true;
    }
    return *node;
}

Node& Scene::shelf() {
    std::unique_ptr<Node>& node = SceneState::Get().shelf;
    if (!node) node.reset(new Node(""));
    return *node;
}

void Scene::Schedule(Component& component) {
    SceneState& state = SceneState::Get();
    // A component may be listed here twice, and `StartNewComponents` still starts it once. The
    // frame lists need their flags, or one scheduled again before the next sweep would get its
    // hook twice a frame.
    if (!component.m_IsStarted) state.toStart.emplace_back(component);
    if (component.m_HasUpdate && !std::exchange(component.m_IsInUpdateList, true)) {
        state.toUpdate.emplace_back(component);
    }
    if (component.m_HasLateUpdate && !std::exchange(component.m_IsInLateUpdateList, true)) {
        state.toLateUpdate.emplace_back(component);
    }
}

void Scene::StartNewComponents() {
    std::vector<Ref<Component>>& list = SceneState::Get().toStart;
    // By index: what a start hook enables joins the list and starts in this pass too.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component || !component->m_IsRunning || component->isDestroyed()) continue;
        // The flag is set before the hook, so a start hook that throws is not run again.
        if (!std::exchange(component->m_IsStarted, true)) Guarded([component] { component->OnStart(); });
    }
    list.clear();
}

void Scene::Update() {
    RunFrameHook(SceneState::Get().toUpdate, &Component::OnUpdate, &Component::m_HasUpdate,
                 &Component::m_IsInUpdateList);
}

void Scene::LateUpdate() {
    RunFrameHook(SceneState::Get().toLateUpdate, &Component::OnLateUpdate, &Component::m_HasLateUpdate,
                 &Component::m_IsInLateUpdateList);
}

void Scene::RunFrameHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*hasHook,
                         bool Component::*isListed) {
    StartNewComponents();
    // The count is fixed first: components that join during the pass may not be started yet, and
    // wait for the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->m_IsRunning || !component->m_IsStarted || component->isDestroyed()) continue;
        Guarded([&] { (component->*hook)(); });
    }
    std::erase_if(list, [&](Component* component) {
        // Flag and membership change together, so that `Schedule` can list a dropped component
        // again.
        if (component) component->*isListed = component->m_IsRunning && component->*hasHook;
        return !component || !(component->*isListed);
    });
}

template <class Notify>
void Scene::NotifyAll(Notify notify) {
    for (Component* component : FindComponents<Component>()) {
        if (component->m_IsRunning) Guarded([&] { notify(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::TearDown(Node& root) {
    // On an active tree this stops the routines and runs the disable hooks before any component is
    // torn down.
    root.SetActive(false);
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        // An earlier hook may have moved this one to safety, as a panel does when it returns pooled children.
        if (component->node().IsUnder(root)) component->TearDown();
    }
}

void Scene::FreeDestroyed() {
    SceneState& state = SceneState::Get();
    RoutineRunner::FreeEnded();
    // Freeing a node can release a template, which marks its own nodes in turn.
    while (!state.markedNodes.empty() || !state.markedComponents.empty()) {
        // Every hook runs before any memory goes. The hooks may mark more.
        size_t nodesDone = 0;
        size_t componentsDone = 0;
        // The sizes are read anew each time, since hooks may mark more. Marked components go
        // before nodes, and an entry that reads as null is skipped.
        while (nodesDone < state.markedNodes.size() || componentsDone < state.markedComponents.size()) {
            if (componentsDone < state.markedComponents.size()) {
                if (Component* component = state.markedComponents[componentsDone++]) component->TearDown();
            } else if (Node* node = state.markedNodes[nodesDone++]) {
                TearDown(*node);
            }
        }
        RoutineRunner::FreeEnded();

        // Destructors that ran meanwhile may have marked more; those wait for the next round.
        std::vector<std::unique_ptr<Object>> garbage;
        // Objects are only moved aside here and freed at the end of the round. A marked child of a
        // marked parent can therefore still be detached, as both are alive.
        for (size_t i = 0; i < componentsDone; ++i) {
            Component* component = state.markedComponents[i];
            if (!component) continue;
            auto& siblings = component->node().m_Components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            garbage.push_back(std::move(*place));
            siblings.erase(place);
        }
        for (size_t i = 0; i < nodesDone; ++i) {
            if (Node* node = state.markedNodes[i]) garbage.push_back(node->Detach());
        }
        state.markedComponents.erase(state.markedComponents.begin(),
                                     state.markedComponents.begin() + static_cast<ptrdiff_t>(componentsDone));
        state.markedNodes.erase(state.markedNodes.begin(),
                                state.markedNodes.begin() + static_cast<ptrdiff_t>(nodesDone));
        ++state.structureVersion;
    }
}

void Scene::DestroyAll() {
    // The scene goes before the templates, and again as long as its destroy hooks make new nodes.
    for (const Node* parent : {&top(), &shelf()}) {
        while (parent->childCount() > 0) {
            // `Destroy` only marks, so the count holds during this loop. The last child is queued
            // first.
            for (int i = parent->childCount() - 1; i >= 0; --i) parent->child(i).Destroy();
            FreeDestroyed();
        }
    }
}

}  // namespace Engine
