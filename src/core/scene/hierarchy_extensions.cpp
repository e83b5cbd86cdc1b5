/*
 * Walks node trees through raw pointers while the tree keeps owning its nodes: one walk goes
 * breadth first through a queue, the search by name goes depth first by recursion.
 */
#include "core/scene/hierarchy_extensions.h"

#include "engine/ui/controls/toggle.h"

namespace Dorvi::CustomExtensions {

void IterateGameObject(Node& root, const Callback<void(Node&)>& handle) {
    std::vector<Node*> queue{&root};
    // An index stays valid when the queue grows, which an iterator would not.
    for (size_t next = 0; next < queue.size(); ++next) {
        Node& node = *queue[next];
        for (const auto& child : node.children()) queue.push_back(child.get());
        handle(node);
    }
}

void SetAllLayer(Node& root, int layer) {
    root.ForEachNode([layer](Node& node) { node.SetLayer(layer); });
}

std::vector<Node*> GetChildTrsList(const Node& root) {
    std::vector<Node*> children;
    for (const auto& child : root.children()) children.push_back(child.get());
    return children;
}

Node* FindFunc(Node& root, std::string_view name) {
    Node* found = root.Find(name);
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a shallow one under the second.
    for (int i = 0; !found && i < root.childCount(); ++i) found = FindFunc(root.child(i), name);
    return found;
}

Toggle* GetActive(const ToggleGroup& group) {
    return group.activeToggle();
}

}  // namespace Dorvi::CustomExtensions
