/*
 * Finds the nodes under a screen point by testing each touch area in its node's own space, then
 * asking the filters from that node up to the root.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/screen_space.h"

namespace Engine {

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<Node*>& hits) const {
    const Camera* camera = CameraOf(node());
    if (!camera) return;
    node().ForEachNode([&](Node& candidate) {
        const auto isHit = [&](const auto& component) {
            const auto* area = dynamic_cast<const TouchArea*>(component.get());
            return area && component->isActiveAndEnabled() && Hits(candidate, *area, screenPoint, *camera);
        };
        // One enabled area is enough, and a node with several is still listed once.
        if (std::ranges::any_of(candidate.components(), isHit)) hits.push_back(&candidate);
    });
}

bool GraphicRaycaster::Hits(const Node& node, const TouchArea& area, Vec2 screenPoint, const Camera& camera) {
    const Affine& toWorld = node.localToWorld();
    // A node scaled to nothing has no inverse to map the point with.
    if (toWorld.determinant() == 0) return false;
    if (!area.Covers(toWorld.Unmap(camera.ScreenToWorldPoint(screenPoint).xy()))) return false;

    for (const Node* owner = &node; owner; owner = owner->parent()) {
        for (const auto& component : owner->components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            // A single refusal anywhere up the chain is final: a group that does not block
            // raycasts lets touches through its whole subtree.
            if (filter && component->enabled() && !filter->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
    }
    return !node.isDestroyed();
}

}  // namespace Engine
