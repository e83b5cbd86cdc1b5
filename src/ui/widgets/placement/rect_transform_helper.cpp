/*
 * Maps two opposite corners of the node's rectangle through the UI camera.
 */
#include "ui/widgets/placement/rect_transform_helper.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"

namespace Dorvi::RectTransformHelper {

std::array<Vec2, 2> GetRectTransformViewPort(const Node& node) {
    // The right-hand factor applies first: node space to world, then world to viewport.
    const Affine toViewport = UIMgr::S()->uiRoot()->uiCamera().worldToViewport() * node.localToWorld();
    return {toViewport.Map(node.rect().min()), toViewport.Map(node.rect().max())};
}

}  // namespace Dorvi::RectTransformHelper
