/*
 * Applies one setting to each body or collider at or below a node, collecting the components
 * afresh on every call and looping over them.
 */
#include "core/scene/physics_extensions.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/node.h"

namespace Dorvi::CustomExtensions {
namespace {

std::vector<Rigidbody2D*> BodiesUnder(const Node& root) {
    return root.GetComponentsInChildren<Rigidbody2D>(true);
}

}  // namespace

// The earlier type is not remembered: false makes each untagged body dynamic, even one that was
// kinematic before the first call.
void SetRigidBodiesKinematic(Node& root, bool state) {
    for (Rigidbody2D* body : BodiesUnder(root)) {
        body->SetBodyType(state || body->node().tag() == "StayKinematic" ? BodyType::Kinematic : BodyType::Dynamic);
    }
}

void SetColliderEnable(Node& root, bool state) {
    for (Collider2D* collider : root.GetComponentsInChildren<Collider2D>(true)) collider->SetEnabled(state);
}

// Each body receives the full force. It is not shared out, so three bodies get three times as much
// in total.
void AddRigidBodiesForce(Node& root, Vec2 force, ForceMode mode) {
    for (Rigidbody2D* body : BodiesUnder(root)) body->AddForce(force, mode);
}

void SetRigidBodiesDrag(Node& root, float drag) {
    for (Rigidbody2D* body : BodiesUnder(root)) body->SetDrag(drag);
}

void SetRigidBodiesAngularDrag(Node& root, float drag) {
    for (Rigidbody2D* body : BodiesUnder(root)) body->SetAngularDrag(drag);
}

}  // namespace Dorvi::CustomExtensions
