#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

/// An object of the scene: a name, a place, components and children.
///
/// The scene owns every node. `Destroy` only marks one: it gets no more frame hooks, but it stays usable, and
/// references to it hold, until the end of the frame. A plain pointer is therefore good for the current call, and
/// anything kept longer is a `Ref<Node>`.
class Node final : public Object, public Transform {
public:
    /// What stays as it is when a node changes parent.
    enum class Keep { Local, World };

    /// An empty, active node on its parent's layer; a root of the scene when there is no parent.
    static Node& Create(std::string name, Node* parent = nullptr);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// A deep copy with the same name and local geometry. Bound fields are copied, and those that refer into the
    /// original tree then refer into the copy. Its hooks run before this returns, if it is active there.
    Node& Instantiate(Node* parent = nullptr) const;

    /// Destroys the node and whatever is under it at the end of the frame.
    void Destroy();
    /// Whether the node or an ancestor has been marked.
    bool isDestroyed() const;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string path() const;
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// From 0 to 31. Cameras choose by layer what they draw.
    int layer() const { return m_Layer; }
    void SetLayer(int layer);
    /// A persistent root survives `Scene::Unload`.
    bool isPersistent() const { return m_IsPersistent; }
    void SetPersistent(bool persistent) { m_IsPersistent = persistent; }

    bool activeSelf() const { return m_IsActive; }
    bool activeInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool active);

    /// Null for a root.
    Node* parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    /// Makes the node the last child of `parent`, or a root. Throws when `parent` is under this node.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    /// Adding, moving or reordering a child invalidates a loop over this; `Destroy` does not.
    const std::vector<std::unique_ptr<Node>>& children() const { return m_Children; }
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Node& child(int index) const { return *m_Children.at(index); }
    int siblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    /// Follows a slash-separated path of child names, active or not. "." is this node and ".." its parent.
    Node* Find(std::string_view path);

    /// Calls `visit` on this node and all below it, parents first. `visit` must leave the tree's shape alone.
    template <class Visit>
    void ForEachNode(Visit&& visit) {
        visit(*this);
        for (const auto& node : m_Children) node->ForEachNode(visit);
    }

    /// On an active node the component's `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(ComponentFactory make);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Looks at this node, then at its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !m_Parent ? match : m_Parent->GetComponentInParent<T>();
    }
    /// Looks at this node, then below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < m_Children.size(); ++i) {
            const Node& node = *m_Children[i];
            if (includeInactive || node.m_IsActive) match = node.GetComponentInChildren<T>(includeInactive);
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        Collect(matches, includeInactive);
        return matches;
    }

    /// Offers a message to each of this node's components. False when none knew it.
    bool SendMessage(std::string_view message);

private:
    friend class Scene;
    friend class TemplateBuilder;
    friend class Transform;

    explicit Node(std::string name);

    template <class T>
    void Collect(std::vector<T*>& matches, bool includeInactive) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const auto& node : m_Children) {
            if (includeInactive || node->m_IsActive) node->Collect(matches, includeInactive);
        }
    }

    Node& Adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyTree(class Remap& remap) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);

    std::string m_Name;
    std::string m_Tag;
    /// The roots hang under a hidden node of the scene's, which alone has no parent.
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_Layer = 0;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsPersistent = false;
    bool m_IsMarked = false;
};

}  // namespace Engine
