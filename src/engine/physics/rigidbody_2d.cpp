/*
 * Binds the rigidbody's settings and passes motion on to the Box2D body. That body comes and goes
 * with the settings, so every call looks it up anew and keeps no pointer. Without one, the
 * velocity reads as zero, and setting it or adding a force does nothing.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace Engine {

std::span<const std::string_view> EnumNames(BodyType) {
    // In the order of the `BodyType` values.
    static constexpr std::string_view kNames[] = {"Dynamic", "Kinematic"};
    return kNames;
}

void Rigidbody2D::Bind(Fields& fields) {
    fields("bodyType", m_BodyType)("simulated", m_IsSimulated)("mass", m_Mass)("gravityScale", m_GravityScale);
    fields("drag", m_Drag)("angularDrag", m_AngularDrag);
}

Vec2 Rigidbody2D::velocity() const {
    const Body* body = Physics::FindBody(node());
    if (!body) return {};
    const b2Vec2 velocity = body->native().GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (const Body* body = Physics::FindBody(node())) body->native().SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    const Body* body = Physics::FindBody(node());
    if (!body) return;
    if (mode == ForceMode::Force) {
        // Box2D drops a push on a sleeping body unless `true` wakes it, and drops any on a
        // kinematic one.
        body->native().ApplyForceToCenter({force.x, force.y}, true);
    } else {
        body->native().ApplyLinearImpulseToCenter({force.x, force.y}, true);
    }
}

bool Rigidbody2D::isAwake() const {
    const Body* body = Physics::FindBody(node());
    return body && body->native().IsAwake();
}

}  // namespace Engine
