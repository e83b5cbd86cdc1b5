#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "engine/scene/node.h"

/// Finds nodes and components by path. A missing node is logged as an error; a missing component is just null.
namespace Dorvi::UIFinder {

/// Null without a log entry when there is no parent.
Node* FindTransform(Node* parent, std::string_view path);

/// A node of the open panel of that name, or with an empty path its root. Null, without a log entry, when there is
/// none.
Node* FindInPanel(std::string_view panelName, std::string_view path);

/// The node that is expected to carry a component.
Node* FindCarrier(Node* parent, std::string_view path);
/// The node below which a component is to be searched.
Node* FindBranch(Node* parent, std::string_view path);

template <class T>
T* Find(Node* parent, std::string_view path) {
    const Node* node = FindCarrier(parent, path);
    return node ? node->GetComponent<T>() : nullptr;
}

template <class T>
T* FindInChild(Node* parent, std::string_view childName, std::string_view nodeName) {
    return Find<T>(FindTransform(parent, childName), nodeName);
}

/// The first `T` on the child or below it.
template <class T>
T* FindInChildChildren(Node* parent, std::string_view childName, bool includeInactive = false) {
    const Node* child = FindBranch(parent, childName);
    return child ? child->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace Dorvi::UIFinder
