#pragma once

#include <memory>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Fields;
class Node;

/// A behaviour on a `Node`, which owns it. Made by `Node::AddComponent` or from a template.
///
/// The constructor only sets defaults: it has no node yet, and it also runs for the original inside a template.
/// When a tree first becomes active, all its components get `OnCreate`, children before parents, and then
/// `OnEnable`, parents before children. An exception that leaves a hook is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *m_Node; }

    bool enabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool isActiveAndEnabled() const { return m_IsRunning; }

    /// Removes this component from its node at the end of the frame.
    void Destroy();
    /// Whether this component or its node goes at the end of the frame.
    bool isDestroyed() const;

    /// Runs the routine up to its first wait now, and then once a frame. It stops when the node becomes inactive
    /// or the component is destroyed. On an inactive node nothing starts, and an error is logged.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Names the fields that templates set and copies carry over. An override calls its base's first.
    virtual void Bind(Fields&) {}
    /// Called after bound fields were written from outside while the component is live, as a clip does.
    virtual void OnFieldsChanged() {}
    /// Receives `Node::SendMessage`, which is how the events of a clip arrive. True when it knew the name.
    virtual bool OnMessage(std::string_view) { return false; }

protected:
    /// Once, when the node is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Once, for a component that had `OnCreate`. What is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    /// Every frame while enabled. These two are private because they are overridden but never called: the
    /// defaults take the component off the frame's list, so that a component without them costs nothing.
    virtual void OnUpdate() { m_HasUpdate = false; }
    /// Every frame, after every `OnUpdate`, routine and animation.
    virtual void OnLateUpdate() { m_HasLateUpdate = false; }

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void TearDown();

    Node* m_Node = nullptr;
    std::unique_ptr<Component> (*m_MakeAnother)() = nullptr;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsMarked = false;
    bool m_IsTornDown = false;
    bool m_HasUpdate = true;
    bool m_HasLateUpdate = true;
    bool m_IsInUpdateList = false;
    bool m_IsInLateUpdateList = false;
    bool m_HasRoutines = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::unique_ptr<Component>(new T);
}

}  // namespace Engine
