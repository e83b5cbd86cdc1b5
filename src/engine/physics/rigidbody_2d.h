#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"
#include "engine/physics/physics_component.h"

namespace Engine {

/// A dynamic body falls and is pushed; a kinematic one only pushes.
enum class BodyType { Dynamic, Kinematic };
std::span<const std::string_view> EnumNames(BodyType);

/// A force acts through the next step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// Lets the simulation move its node. Code may move the node too: the body is put there at the next step, and keeps
/// its velocity. A body that is switched off or not simulated loses its motion and takes its colliders with it.
class Rigidbody2D final : public PhysicsComponent {
public:
    void Bind(Fields& fields) override;

    BodyType bodyType() const { return m_BodyType; }
    /// A body that turns kinematic stops.
    void SetBodyType(BodyType type) { Change(m_BodyType, type); }
    bool simulated() const { return m_IsSimulated; }
    void SetSimulated(bool simulated) { Change(m_IsSimulated, simulated); }
    float mass() const { return m_Mass; }
    void SetMass(float mass) { Change(m_Mass, mass); }
    float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { Change(m_GravityScale, scale); }
    float drag() const { return m_Drag; }
    void SetDrag(float drag) { Change(m_Drag, drag); }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { Change(m_AngularDrag, drag); }

    /// World units a second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    bool isAwake() const;

private:
    BodyType m_BodyType = BodyType::Dynamic;
    bool m_IsSimulated = true;
    float m_Mass = 1;
    float m_GravityScale = 1;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
};

}  // namespace Engine
