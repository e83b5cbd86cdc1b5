/*
 * Narrows the drawing clip to the node's world bounds and tests touches against those same bounds,
 * so nested masks leave only their overlap.
 */
#include "engine/ui/mask.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Engine {

void Mask::Modify(DrawState& state) const {
    const Rect bounds = state.warp.MapBounds(node().worldBounds());
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const {
    return node().worldBounds().Contains(camera.ScreenToWorldPoint(screenPoint).xy());
}

}  // namespace Engine
