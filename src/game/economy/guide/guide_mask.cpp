#include "game/economy/guide/guide_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace Tallowin::Game {
namespace {

/// How far the rim reaches beyond the rectangle, which leaves the target some air.
constexpr Vec2 kRimReach{16, 16};
/// Round holes are left out of the dark row by row.
constexpr float kRowHeight = 2;

void FillBetween(DrawList& list, Vec2 min, Vec2 max, Color color) {
    const Rect rect = Rect::FromCorners(min, max);
    if (!rect.empty()) list.DrawRect(rect, color);
}

void PaintAroundRectangle(DrawList& list, const Rect& area, const Rect& hole, Color color) {
    FillBetween(list, area.min(), {area.max().x, hole.y}, color);
    FillBetween(list, {area.x, hole.max().y}, area.max(), color);
    FillBetween(list, {area.x, hole.y}, {hole.x, hole.max().y}, color);
    FillBetween(list, {hole.max().x, hole.y}, {area.max().x, hole.max().y}, color);
}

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

void GuideMask::Paint(DrawList& list, const Rect& area, Color color, const Sprite& rim) const {
    color.a *= 1 - alphaSlider;
    if (maskMode == Mode::Rectangle) {
        const Rect hole = Rect::FromCorners(center - rectSize - kRimReach, center + rectSize + kRimReach);
        PaintAroundRectangle(list, area, hole, color);
        return list.DrawSliced(rim, hole, color);
    }
    const Vec2 other = useSecondCircle ? center2 : center;
    const bool isOtherLeft = other.x < center.x;
    PaintAroundCircles(list, area, isOtherLeft ? other : center, isOtherLeft ? center : other, slider, color);
}

}  // namespace Tallowin::Game
