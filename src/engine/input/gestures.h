#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

/// One touch, in logical screen pixels.
struct Gesture {
    Vec2 position;
    Vec2 startPosition;

    /// Whether the UI would take a touch where the finger is now. Beyond the screen, the nearest edge counts.
    bool IsOverUIElement() const;
};

/// Touches for the world, as opposed to the UI. They are reported wherever they land.
namespace Gestures {

/// Every frame while the finger is down, the first included.
Event<const Gesture&>& onTouchDown();
Event<const Gesture&>& onTouchUp();

/// The UI supplies this. Without one, nothing is over the UI.
void SetOverUITest(bool (*test)(Vec2 screenPoint));

/// While suspended nothing is reported, as when something else has taken the whole screen.
void SetSuspended(bool suspended);

/// The runtime calls this once a frame, after `Input::BeginFrame`.
void Dispatch();

}  // namespace Gestures
}  // namespace Engine
