#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// The one tree of nodes, and the passes that call its components' hooks.
class Scene {
public:
    static const std::vector<std::unique_ptr<Node>>& roots() { return top().children(); }
    /// Follows a path from the roots, active or not.
    static Node* Find(std::string_view path) { return top().Find(path); }

    /// The first `T` on an active node. Both of these walk the whole scene.
    template <class T>
    static T* FindComponent() {
        return top().GetComponentInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false) {
        return top().GetComponentsInChildren<T>(includeInactive);
    }

    /// Destroys every root that is not persistent.
    static void Unload();

    /// How many nodes exist, the originals inside templates included.
    static size_t nodeCount();
    /// Changes whenever a node or component is added, removed, switched, reordered or put on another layer. What
    /// is derived from the tree's shape holds as long as this does.
    static uint64_t structureVersion();

private:
    friend class Component;
    friend class Node;
    friend class Runtime;
    friend class TemplateBuilder;

    static Node& top();
    /// The inactive parent of the originals inside templates.
    static Node& shelf();

    static void Schedule(Component& component);
    static void StartNewComponents();
    static void Update();
    static void LateUpdate();
    static void RunFrameHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*hasHook,
                             bool Component::*isListed);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    template <class Notify>
    static void NotifyAll(Notify notify);
    static void FreeDestroyed();
    static void TearDown(Node& root);
    static void DestroyAll();
};

}  // namespace Engine
