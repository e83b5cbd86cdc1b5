/*
 * Builds, copies, moves and walks the tree of nodes. A parent owns its children, so creating,
 * copying and reparenting all end in `Adopt`, and a move is a `Detach` followed by an `Adopt`.
 * Roots hang under `Scene::top()`. Switching, moving and instantiating go through
 * `RefreshActivity`, which updates the cached flags before it runs component hooks. Changes of
 * shape, layer or activity raise `structureVersion` in the shared `SceneState`, where destroyed
 * nodes also queue up.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/guard.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_state.h"

namespace Engine {
namespace {

constexpr int kLayerCount = 32;

// A zero divisor leaves the scale as it is: 6 by 2 gives 3, 6 by 0 gives 6.
float DivideScale(float scale, float by) {
    return by == 0 ? scale : scale / by;
}

}  // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {
    ++SceneState::Get().nodeCount;
}

Node::~Node() {
    Retire();
    --SceneState::Get().nodeCount;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& above = parent ? *parent : Scene::top();
    Node& node = above.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.m_Layer = above.m_Layer;
    node.m_IsActiveInHierarchy = above.m_IsActiveInHierarchy;
    return node;
}

// Copies the whole tree first and the fields second, because a field may refer to something that
// is copied later. The copies stay inactive until `RefreshActivity`, so the create hooks find
// their fields filled and the parent in place.
Node& Node::Instantiate(Node* parent) const {
    Remap remap;
    std::unique_ptr<Node> tree = CopyTree(remap);
    remap.Seal();
    for (const auto& [original, copy] : remap.pairs()) {
        if (auto* component = dynamic_cast<Component*>(copy)) {
            // Binding hands out the addresses of variables; the original's are only read.
            auto& source = const_cast<Component&>(static_cast<const Component&>(*original));
            Fields::Of(*component).CopyFrom(Fields::Of(source), remap);
        }
    }
    Node& root = (parent ? *parent : Scene::top()).Adopt(std::move(tree));
    root.RefreshActivity();
    return root;
}

std::unique_ptr<Node> Node::CopyTree(Remap& remap) const {
    std::unique_ptr<Node> copy(new Node(m_Name));
    copy->CopyGeometry(*this);
    copy->m_Tag = m_Tag;
    copy->m_Layer = m_Layer;
    copy->m_IsActive = m_IsActive;
    remap.Add(*this, *copy);
    for (const auto& component : m_Components) {
        Component& twin = copy->AddComponent(component->m_MakeAnother);
        twin.m_IsEnabled = component->m_IsEnabled;
        remap.Add(*component, twin);
    }
    for (const auto& node : m_Children) {
        if (!node->m_IsMarked) copy->Adopt(node->CopyTree(remap));
    }
    return copy;
}

void Node::Destroy() {
    // A second call does nothing, so a node is queued once. `Scene::FreeDestroyed` detaches each
    // queued node and could not do that twice.
    if (std::exchange(m_IsMarked, true)) return;
    SceneState::Get().markedNodes.emplace_back(this);
}

bool Node::isDestroyed() const {
    if (SceneState::Get().markedNodes.empty()) return false;
    // `Destroy` marks just the top of a subtree, so the ancestors have to be asked too.
    for (const Node* node = this; node; node = node->m_Parent) {
        if (node->m_IsMarked) return true;
    }
    return false;
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
    if (std::exchange(m_Layer, layer) != layer) ++SceneState::Get().structureVersion;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_IsActive, active) != active) RefreshActivity();
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& above = parent ? *parent : Scene::top();
    if (&above == m_Parent) return;
    // A node under its own descendant would form a ring cut off from the scene. `IsUnder` includes
    // the node itself, so that throws too.
    if (above.IsUnder(*this)) throw std::invalid_argument("Cannot move " + path() + " under " + above.path());

    // World values depend on the parents, so they are read before the node leaves them.
    const Vec3 oldPosition = position();
    const Vec3 oldScale = worldScale();
    const float oldRotation = rotation();
    above.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec3 outer = above.worldScale();
        SetLocalScale(
            {DivideScale(oldScale.x, outer.x), DivideScale(oldScale.y, outer.y), DivideScale(oldScale.z, outer.z)});
        SetRotation(oldRotation);
        SetPosition(oldPosition);
    }
    RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

int Node::siblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->childCount() - 1);
    if (from == to) return;
    // With children A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++SceneState::Get().structureVersion;
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Without the check, `npos + 1` would wrap to 0 and the search would repeat the same path
    // without end.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty() || step == ".") return Find(rest);
    if (step == "..") return parent() ? parent()->Find(rest) : nullptr;
    for (const auto& node : m_Children) {
        if (node->m_Name != step) continue;
        // Siblings may share a name: when the first "arm" has no "hand" below it, "arm/hand" goes
        // on to the next "arm".
        if (Node* found = node->Find(rest)) return found;
    }
    return nullptr;
}

Component& Node::AddComponent(ComponentFactory make) {
    Component& component = *m_Components.emplace_back(make());
    component.m_Node = this;
    component.m_MakeAnother = make;
    ++SceneState::Get().structureVersion;
    component.CreateIfDue();
    component.EnableOrDisableIfDue();
    return component;
}

bool Node::SendMessage(std::string_view message) {
    bool isKnown = false;
    // Goes by index up to the initial count, because a handler may add components: the vector may
    // then move its storage, and the newcomers do not get this message.
    for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
        Component& component = *m_Components[i];
        if (!Guarded([&] { isKnown |= component.OnMessage(message); })) isKnown = true;
    }
    return isKnown;
}

Node& Node::Adopt(std::unique_ptr<Node> node) {
    node->m_Parent = this;
    node->Invalidate();
    ++SceneState::Get().structureVersion;
    return *m_Children.emplace_back(std::move(node));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = m_Parent->m_Children.begin() + siblingIndex();
    // Moved out before the erase, which would otherwise delete this node. The caller then holds
    // the only owner.
    std::unique_ptr<Node> self = std::move(*place);
    m_Parent->m_Children.erase(place);
    m_Parent = nullptr;
    ++SceneState::Get().structureVersion;
    return self;
}

void Node::RefreshActivity() {
    // The flags change first and the hooks run afterwards, each checking that it is still due, since a hook may
    // switch or move any part of the tree.
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    SpreadActivity(parentsFirst, childrenFirst);
    for (Component* component : childrenFirst) component->CreateIfDue();
    for (Component* component : parentsFirst) component->EnableOrDisableIfDue();
}

// Stops where a flag does not change, since the flags below derive from it. A component joins one
// list before the descent and the other after it: for R with child C the orders are R, C and C, R.
void Node::SpreadActivity(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
    const bool isActive = m_IsActive && m_Parent && m_Parent->m_IsActiveInHierarchy;
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive) return;
    ++SceneState::Get().structureVersion;
    for (const auto& component : m_Components) {
        if (!isActive) component->StopAllRoutines();
        parentsFirst.push_back(component.get());
    }
    for (const auto& node : m_Children) node->SpreadActivity(parentsFirst, childrenFirst);
    for (const auto& component : m_Components) {
        if (isActive && !component->m_IsCreated) childrenFirst.push_back(component.get());
    }
}

}  // namespace Engine
