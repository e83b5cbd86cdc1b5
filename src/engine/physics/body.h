#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

class Body;
class Collider2D;
class Component;
class ContactListener;
class Node;
class Rigidbody2D;

/// One stay of a collider in the simulation. Notifications refer to this, not to the collider, and so end with it.
struct Shape final : Object {
    static Shape& Of(b2Fixture& fixture);

    Body* body = nullptr;
    Collider2D* collider = nullptr;
    b2Fixture* fixture = nullptr;
};

/// A node's presence in the simulation, for this folder's use only. It lasts while the node has a running body or
/// collider, and so never outlives the node.
class Body {
public:
    struct Listener {
        Ref<Component> component;
        ContactListener* listener = nullptr;
    };

    Body(b2World& world, Node& node);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// Takes over the settings of the node's running components. Without a `rigidbody` it is a wall.
    void Configure(const Rigidbody2D* rigidbody, std::span<Collider2D* const> colliders);
    /// Before a step: catches up with what code has done to the node.
    void FollowNode();
    /// After a step.
    void MoveNode();

    Node& node() const { return m_Node; }
    b2Body& native() const { return *m_Native; }
    const std::vector<Listener>& listeners() const { return m_Listeners; }

private:
    void ConfigureShapes(std::span<Collider2D* const> colliders);
    void ConfigureMotion(const Rigidbody2D* rigidbody);
    void FindListeners();
    void NoteNodePose();
    /// Puts the body at a pose and wakes it and what it touches.
    void Place(Vec2 position, float radians);

    Node& m_Node;
    b2Body* m_Native = nullptr;
    std::vector<std::unique_ptr<Shape>> m_Shapes;
    std::vector<Listener> m_Listeners;
    size_t m_ComponentCount = 0;

    // The node's pose when the two last agreed.
    uint32_t m_GeometryVersion = 0;
    Affine m_NodeToWorld;
    bool m_WasAwake = true;
};

}  // namespace Engine
