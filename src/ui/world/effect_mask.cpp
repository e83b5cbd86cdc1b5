/*
 * On each update, finds the node's rectangle in the root canvas's space and writes its four edges
 * into the materials of the active particle systems on and below the node. Doing so every frame
 * lets the bounds follow a node that moves.
 */
#include "ui/world/effect_mask.h"

#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"

namespace Dorvi {
namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

void EffectMask::OnUpdate() {
    const Ref<UIRoot> root = UIMgr::S()->uiRoot();
    if (!root) return;
    const Vec2 screenPoint = root->uiCamera().WorldToScreenPoint(node().position()).xy();
    const Vec2 origin = ScreenToLocal(root->rootCanvas().node(), screenPoint);
    const Rect rect = node().rect();
    // The rectangle is relative to the node's position: an x of -50, a width of 100 and an origin
    // of 200 give 150 to 250, which the materials receive as 1.5 to 2.5.
    minX = rect.x + origin.x;
    minY = rect.y + origin.y;
    maxX = minX + rect.width;
    maxY = minY + rect.height;

    node().ForEachNode([this](const Node& below) {
        auto* particles = below.activeInHierarchy() ? below.GetComponent<ParticleSystem>() : nullptr;
        if (!particles) return;
        Material& material = particles->material();
        material.SetFloat(Material::kMinX, minX / kPixelsPerUnit);
        material.SetFloat(Material::kMinY, minY / kPixelsPerUnit);
        material.SetFloat(Material::kMaxX, maxX / kPixelsPerUnit);
        material.SetFloat(Material::kMaxY, maxY / kPixelsPerUnit);
    });
}

}  // namespace Dorvi
