#pragma once

#include <cstddef>

namespace Engine {

class Body;
class Node;

/// The one simulated world. It moves in fixed steps, so the same calls in the same frames give the same result.
namespace Physics {

inline constexpr float kStep = 1.0f / 60;
/// Downward, in world units a second squared.
inline constexpr float kGravity = 9.81f;
/// The solver's passes in each step.
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

/// Registers the components of this folder.
void Register();
/// Takes as many steps as fit the frame's game time, telling the contact listeners after each.
void Update();
/// Frees the world. The scene must have gone first.
void Shutdown();

/// Makes, changes or removes the node's body to match its physics components.
void Refresh(Node& node);
/// Null when the node is not in the simulation.
Body* FindBody(const Node& node);
size_t bodyCount();

}  // namespace Physics
}  // namespace Engine
