#pragma once

#include "engine/ui/pointer_event.h"

namespace Engine {

class Node;

/// Turns the finger and the wheel into pointer events for the UI.
namespace PointerRouter {

/// The node that a touch at this screen point would land on, or null when it would go through to the world.
Node* TopHit(Vec2 screenPoint);
bool IsOverUI(Vec2 screenPoint);
/// The node that would get the click of a touch that lands on `hit`: it or an ancestor, or null.
Node* ClickTarget(Node& hit);

/// These hand an event to the node's own handlers, without bubbling and whether or not it could be touched.
void SendDown(Node& node, const PointerEvent& event = {});
void SendUp(Node& node, const PointerEvent& event = {});
void SendClick(Node& node, const PointerEvent& event = {});

/// The runtime calls this once a frame, after the input has been read.
void Dispatch();

}  // namespace PointerRouter
}  // namespace Engine
