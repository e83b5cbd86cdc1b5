#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class TouchArea;

/// Lets the UI on and under its node be touched. The nearest raycaster above a graphic decides, by being enabled.
class GraphicRaycaster final : public Component {
public:
    /// Appends every node on or under this one that lies at the point, covered or not, in the order they are drawn.
    /// It answers even while it is disabled.
    void Raycast(Vec2 screenPoint, std::vector<Node*>& hits) const;

    /// Whether an area of the node covers the point, and no filter on or above the node lets the touch fall through.
    static bool Hits(const Node& node, const TouchArea& area, Vec2 screenPoint, const Camera& camera);
};

}  // namespace Engine
