#pragma once

#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Engine {
class Toggle;
class ToggleGroup;
}  // namespace Engine

/// Walking and searching the tree. Inactive nodes count like any other.
namespace Dorvi::CustomExtensions {

template <class T>
T& AddMissingComponent(Node& node) {
    T* existing = node.GetComponent<T>();
    return existing ? *existing : node.AddComponent<T>();
}

/// Breadth first. A node's children are noted before `handle` sees it, so `handle` may reshape the tree.
void IterateGameObject(Node& root, const Callback<void(Node&)>& handle);
void SetAllLayer(Node& root, int layer);
std::vector<Node*> GetChildTrsList(const Node& root);

/// The node at this path from `root`, or else from the first node below it that has one.
Node* FindFunc(Node& root, std::string_view name);

template <class T>
T* FindWithSubString(Node& root, std::string_view name) {
    const Node* found = FindFunc(root, name);
    return found ? found->GetComponent<T>() : nullptr;
}

/// The toggle that is on, or null.
Toggle* GetActive(const ToggleGroup& group);

}  // namespace Dorvi::CustomExtensions
