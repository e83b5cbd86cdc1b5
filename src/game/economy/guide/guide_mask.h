#pragma once

#include "engine/base/math.h"
#include "game/prelude.h"

namespace Engine {
class DrawList;
}  // namespace Engine

namespace Tallowin::Game {

/// A dark layer with a hole in it. Positions and lengths are the canvas's.
struct GuideMask {
    enum class Mode { Circle = 0, Rectangle = 2 };

    void Paint(DrawList& list, const Rect& area, Color color) const;

    Mode maskMode = Mode::Circle;
    Vec2 center;
    /// Half the rectangle's size.
    Vec2 rectSize;
    /// The circles' radius.
    float slider = 0;
    bool useSecondCircle = false;
    Vec2 center2;
    /// The share by which the dark is thinned.
    float alphaSlider = 0;
};

}  // namespace Tallowin::Game
