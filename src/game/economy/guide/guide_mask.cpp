#include "game/economy/guide/guide_mask.h"

#include <algorithm>
#include <cmath>

#include "ui/tutorial/panels/hole_painter.h"

namespace Tallowin::Game {
namespace {

/// How far the rim reaches beyond the rectangle, which leaves the target some air.
constexpr Vec2 kRimReach{14, 14};
constexpr float kCornerRadius = 32;
/// Round holes are left out of the dark row by row.
constexpr float kRowHeight = 2;

/// `left` and `right` may be the same circle.
void PaintAroundCircles(DrawList& list, const Rect& area, Vec2 left, Vec2 right, float radius, Color color) {
    for (float y = area.y; y < area.max().y; y += kRowHeight) {
        float x = area.x;
        for (const Vec2 center : {left, right}) {
            const float rise = y + kRowHeight / 2 - center.y;
            if (std::abs(rise) >= radius) continue;
            const float halfChord = std::sqrt(radius * radius - rise * rise);
            FillBetween(list, {x, y}, {center.x - halfChord, y + kRowHeight}, color);
            x = std::max(x, center.x + halfChord);
        }
        FillBetween(list, {x, y}, {area.max().x, y + kRowHeight}, color);
    }
}

}  // namespace

void GuideMask::Paint(DrawList& list, const Rect& area, Color color) const {
    color.a *= 1 - alphaSlider;
    if (maskMode == Mode::Rectangle) {
        const Rect hole = Rect::FromCorners(center - rectSize - kRimReach, center + rectSize + kRimReach);
        return PaintAroundHole(list, area, hole, kCornerRadius, color);
    }
    const Vec2 other = useSecondCircle ? center2 : center;
    const bool isOtherLeft = other.x < center.x;
    PaintAroundCircles(list, area, isOtherLeft ? other : center, isOtherLeft ? center : other, slider, color);
}

}  // namespace Tallowin::Game
