#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"

namespace Engine {
class DrawList;
}

namespace Dorvi {

/// Draws nothing when `max` is not above and to the right of `min`.
void FillBetween(DrawList& list, Vec2 min, Vec2 max, Color color);

/// Fills `area` but for a hole with round, soft corners. With a radius of half its size the hole is a circle.
void PaintAroundHole(DrawList& list, const Rect& area, const Rect& hole, float cornerRadius, Color color);

}  // namespace Dorvi
