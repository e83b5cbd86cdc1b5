/*
 * Hands each change of fields to `Physics::Refresh` for the whole node.
 */
#include "engine/physics/physics_component.h"

#include "engine/physics/physics.h"

namespace Engine {

void PhysicsComponent::OnFieldsChanged() {
    Physics::Refresh(node());
}

}  // namespace Engine
