/*
 * Resolves a path name by name. Without a root, the first name is searched through the active
 * nodes of the whole scene; each further name must be a direct child of the node before it, active
 * or not.
 */
#include "core/base/game_object_helper.h"

#include "engine/scene/scene.h"
#include "platform/text/strings.h"

namespace Dorvi::GameObjectHelper {
namespace {

using Nodes = std::vector<std::unique_ptr<Node>>;

bool IsCalled(const Node& node, std::string_view name) {
    // A destroyed node does not count, so with `build` a new one is made in its place.
    return node.name() == name && !node.isDestroyed();
}

Node* FindChild(const Node& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (IsCalled(*child, name)) return child.get();
    }
    return nullptr;
}

/// Looks at the nodes themselves before it looks below any of them.
Node* FindActive(const Nodes& nodes, std::string_view name) {
    for (const auto& node : nodes) {
        if (node->activeSelf() && IsCalled(*node, name)) return node.get();
    }
    // One subtree is searched to its bottom before the next, so a grandchild of the first node
    // wins over a child of the second.
    for (const auto& node : nodes) {
        if (Node* found = node->activeSelf() ? FindActive(node->children(), name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

Node* FindGameObject(Node* root, std::string_view path, bool build, bool dontDestroy) {
    return path.empty() ? nullptr : FindGameObject(root, Platform::Split(path, '/'), 0, build, dontDestroy);
}

Node* FindGameObject(Node* root, std::span<const std::string> parts, size_t index, bool build, bool dontDestroy) {
    // Without this check, an index past the end would return `root` as if it had been found.
    if (index >= parts.size()) return nullptr;
    for (; index < parts.size(); ++index) {
        Node* node = root ? FindChild(*root, parts[index]) : FindActive(Scene::roots(), parts[index]);
        if (!node) {
            if (!build) return nullptr;
            node = &Node::Create(parts[index], root);
            node->SetPersistent(dontDestroy && index == 0);
        }
        root = node;
    }
    return root;
}

}  // namespace Dorvi::GameObjectHelper
