#pragma once

#include "engine/base/math.h"

namespace Engine {

class Camera;

/// What the finger did, in logical screen pixels. Good for the handler's call only.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Notches; y is positive away from the user.
    Vec2 wheel;
};

// A component takes pointer events by also deriving from these. An event starts at the topmost thing under the
// finger and bubbles up to the first node with an enabled handler of its kind; all such handlers of that node get it.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: when the finger lifts, wherever that is, or when a drag takes the touch away.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The finger went down and up on this node, and no drag came between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// A component that can be touched. Its node's rectangle is what counts, not the pixels it draws.
class TouchArea {
public:
    virtual bool Covers(Vec2 localPoint) const = 0;

protected:
    ~TouchArea() = default;
};

/// Lets touches fall through its node and everything under it, as the hole in a guide's mask does.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace Engine
