#pragma once

#include "engine/base/math.h"
#include "engine/physics/physics_component.h"

namespace Engine {

/// A shape of the `Rigidbody2D` on its node, or a fixed wall when the node has none. It is measured in world units,
/// whatever the node's scale.
class Collider2D : public PhysicsComponent {
public:
    void Bind(Fields& fields) override;

    /// A trigger reports what overlaps it and pushes nothing.
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger) { Change(m_IsTrigger, isTrigger); }
    Vec2 offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { Change(m_Offset, offset); }
    float friction() const { return m_Friction; }
    /// From 0 to 1; the higher of two colliders counts.
    float bounciness() const { return m_Bounciness; }

private:
    friend class BoxCollider2D;
    friend class CircleCollider2D;

    Collider2D() = default;

    bool m_IsTrigger = false;
    Vec2 m_Offset;
    float m_Friction = 0.4f;
    float m_Bounciness = 0;
};

class CircleCollider2D final : public Collider2D {
public:
    void Bind(Fields& fields) override;

    float radius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    float m_Radius = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    void Bind(Fields& fields) override;

    Vec2 size() const { return m_Size; }
    void SetSize(Vec2 size) { Change(m_Size, size); }

private:
    Vec2 m_Size{1, 1};
};

}  // namespace Engine
