/*
 * Keeps a Box2D body and a scene node in step. `Configure` copies the components' settings into
 * fixtures and mass; around each step, `FollowNode` carries changes of the node to the body and
 * `MoveNode` carries the body's motion back. Both compare or renew the pose noted by
 * `NoteNodePose`, which is how a move made by code is told from one made by the simulation.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Box2D aborts on a shape without area or a body without mass.
constexpr float kLeastExtent = 0.01f;
constexpr float kLeastMass = 0.001f;

b2Vec2 ToNative(Vec2 vector) {
    return {vector.x, vector.y};
}

/// Calls `use` with the collider's outline, as the shape class that fits it.
template <class Use>
void WithOutline(const Collider2D& collider, Use use) {
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        b2CircleShape outline;
        outline.m_p = ToNative(collider.offset());
        outline.m_radius = std::max(kLeastExtent, circle->radius());
        use(outline);
    } else {
        // `SetAsBox` wants half extents: a size of 2 by 1 gives 1 and 0.5. Whatever is not a
        // circle is cast to a box, so another kind of collider needs its own branch.
        const Vec2 half = static_cast<const BoxCollider2D&>(collider).size() / 2;
        b2PolygonShape outline;
        outline.SetAsBox(std::max(kLeastExtent, half.x), std::max(kLeastExtent, half.y), ToNative(collider.offset()),
                         0);
        use(outline);
    }
}

}  // namespace

Shape& Shape::Of(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<Shape*>(fixture.GetUserData().pointer);
}

Body::Body(b2World& world, Node& node) : m_Node(node) {
    b2BodyDef definition;
    definition.position = ToNative(node.position().xy());
    definition.angle = node.rotation() * kDegToRad;
    m_Native = world.CreateBody(&definition);
    NoteNodePose();
}

// The members go after this, so each `Shape` that a fixture points to is still there while Box2D
// destroys the fixtures and ends their contacts.
Body::~Body() {
    m_Native->GetWorld()->DestroyBody(m_Native);
}

void Body::Configure(const Rigidbody2D* rigidbody, std::span<Collider2D* const> colliders) {
    // Shapes come first, because `ConfigureMotion` derives the spread of mass from them.
    ConfigureShapes(colliders);
    ConfigureMotion(rigidbody);
    FindListeners();
    // Placing it where it is tells the broad phase of the new outlines.
    Place({m_Native->GetPosition().x, m_Native->GetPosition().y}, m_Native->GetAngle());
}

void Body::ConfigureShapes(std::span<Collider2D* const> colliders) {
    std::erase_if(m_Shapes, [&](const std::unique_ptr<Shape>& shape) {
        const bool hasLeft = std::ranges::find(colliders, shape->collider) == colliders.end();
        if (hasLeft) m_Native->DestroyFixture(shape->fixture);
        return hasLeft;
    });

    for (Collider2D* collider : colliders) {
        const auto known = std::ranges::find(m_Shapes, collider, &Shape::collider);
        // Each `Shape` has its own allocation, so the address kept in the fixture's user data
        // survives growth of the vector.
        Shape& shape = known != m_Shapes.end() ? **known : *m_Shapes.emplace_back(std::make_unique<Shape>());
        shape.body = this;
        shape.collider = collider;
        WithOutline(*collider, [&]<class Outline>(const Outline& outline) {
            // The density of 1 only sets proportions, as `ConfigureMotion` rescales the total. The
            // cast below needs the fixture's shape to be of the class it was created with.
            if (!shape.fixture) shape.fixture = m_Native->CreateFixture(&outline, 1);
            // Changed in place, since a new fixture would end every contact and begin it again.
            *static_cast<Outline*>(shape.fixture->GetShape()) = outline;
        });
        shape.fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(&shape);
        shape.fixture->SetSensor(collider->isTrigger());
        shape.fixture->SetFriction(std::max(0.0f, collider->friction()));
        shape.fixture->SetRestitution(Clamp01(collider->bounciness()));
    }
}

void Body::ConfigureMotion(const Rigidbody2D* rigidbody) {
    if (!rigidbody) return m_Native->SetType(b2_staticBody);

    const b2BodyType type = rigidbody->bodyType() == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    // Box2D clears velocities only on a change to static, so a falling body made kinematic would
    // glide on. One that is kinematic already keeps its velocity.
    if (type == b2_kinematicBody && m_Native->GetType() != type) {
        m_Native->SetLinearVelocity(b2Vec2_zero);
        m_Native->SetAngularVelocity(0);
    }
    m_Native->SetType(type);
    m_Native->SetGravityScale(rigidbody->gravityScale());
    m_Native->SetLinearDamping(std::max(0.0f, rigidbody->drag()));
    m_Native->SetAngularDamping(std::max(0.0f, rigidbody->angularDrag()));

    // The shapes say how the mass is spread, the component how much there is.
    b2MassData data;
    m_Native->ResetMassData();
    m_Native->GetMassData(&data);
    const float mass = std::max(kLeastMass, rigidbody->mass());
    // Inertia grows in proportion to mass: a 2 by 1 box has mass 2 at density 1, so a wanted mass
    // of 6 triples it. A kinematic body reports mass 0, which must not be divided by.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    m_Native->SetMassData(&data);
}

void Body::FindListeners() {
    m_ComponentCount = m_Node.components().size();
    m_Listeners.clear();
    for (const auto& component : m_Node.components()) {
        if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
            m_Listeners.push_back({component.get(), listener});
        }
    }
}

void Body::FollowNode() {
    if (m_Node.components().size() != m_ComponentCount) FindListeners();
    m_WasAwake = m_Native->IsAwake();
    // The version is a cheap first test. If it changed but origin and x axis did not, the body is
    // left alone and may go on sleeping.
    if (m_Node.geometryVersion() == m_GeometryVersion) return;

    const Affine before = m_NodeToWorld;
    NoteNodePose();
    if (before.origin != m_NodeToWorld.origin || before.xAxis != m_NodeToWorld.xAxis) {
        Place(m_NodeToWorld.origin, m_Node.rotation() * kDegToRad);
    }
}

void Body::MoveNode() {
    // A body that fell asleep in this step has moved in it too.
    if (m_Native->GetType() == b2_staticBody || !(m_WasAwake || m_Native->IsAwake())) return;
    const b2Vec2 position = m_Native->GetPosition();
    const float degrees = m_Native->GetAngle() * kRadToDeg;
    m_Node.SetPosition({position.x, position.y, m_Node.position().z});
    // Wraps the angle into one turn from 0: -90 becomes 270 and 450 becomes 90.
    m_Node.SetRotation(degrees - 360 * std::floor(degrees / 360));
    // Without this the next `FollowNode` would take the simulation's own move for one made by
    // code, and place and wake the body again.
    NoteNodePose();
}

void Body::NoteNodePose() {
    m_GeometryVersion = m_Node.geometryVersion();
    m_NodeToWorld = m_Node.localToWorld();
}

void Body::Place(Vec2 position, float radians) {
    m_Native->SetTransform(ToNative(position), radians);
    m_Native->SetAwake(true);
    // A sleeping body that rested on this one would otherwise stay hanging where it was.
    for (b2ContactEdge* edge = m_Native->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace Engine
