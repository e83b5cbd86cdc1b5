#pragma once

#include "core/engine_names.h"
#include "engine/physics/rigidbody_2d.h"

/// Each of these reaches the bodies or colliders of a node and of everything under it.
namespace Dorvi::CustomExtensions {

/// Bodies on nodes tagged "StayKinematic" become kinematic either way.
void SetRigidBodiesKinematic(Node& root, bool state);
void SetColliderEnable(Node& root, bool state);
void AddRigidBodiesForce(Node& root, Vec2 force, ForceMode mode = ForceMode::Force);
void SetRigidBodiesDrag(Node& root, float drag);
void SetRigidBodiesAngularDrag(Node& root, float drag);

}  // namespace Dorvi::CustomExtensions
