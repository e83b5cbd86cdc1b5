/*
 * Centres the node between two opposite corners and sizes it by their distance on each axis.
 */
#include "ui/widgets/placement/rect_transform_modify.h"

#include <cmath>

#include "engine/scene/node.h"

namespace Dorvi {

void RectTransformModify::SetLocatingPoints(std::span<const Vec3> points, Vec2 sizeOffset, Vec2 positionOffset) {
    if (points.size() < 4) return;
    const Vec2 corner = points[0].xy(), diagonal = points[2].xy() - corner;
    node().SetLocalPosition(corner + diagonal / 2 + positionOffset);
    // Corners (5, 1) and (1, 3) give a size of (4, 2), whichever comes first.
    node().SetSizeDelta(Vec2{std::abs(diagonal.x), std::abs(diagonal.y)} + sizeOffset);
}

}  // namespace Dorvi
