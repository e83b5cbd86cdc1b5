#pragma once

#include <span>

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Fits its node to four corners given in the parent's space, of which the first and the third lie opposite.
class RectTransformModify final : public Component {
public:
    /// Does nothing with fewer than four points.
    void SetLocatingPoints(std::span<const Vec3> points, Vec2 sizeOffset = {}, Vec2 positionOffset = {});
};

}  // namespace Dorvi
