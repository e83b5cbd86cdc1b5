#pragma once

#include "engine/base/math.h"

namespace Engine {

class Camera;
class Node;

/// The camera that shows the node on screen: its canvas's, or else the topmost that sees its layer. May be null.
Camera* CameraOf(const Node& node);

/// Without a camera, these take the world for the screen.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);
Vec2 ScreenCenter(const Node& node);
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);

}  // namespace Engine
