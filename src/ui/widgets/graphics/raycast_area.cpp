/*
 * Compares the node's geometry version with the one last seen on each late update, and restores
 * the layer when the two differ.
 */
#include "ui/widgets/graphics/raycast_area.h"

#include "core/base/defines.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Dorvi {

void RaycastArea::OnLateUpdate() {
    if (m_GeometryVersion != node().geometryVersion()) UpdateGeometry();
}

void RaycastArea::UpdateGeometry() {
    m_GeometryVersion = node().geometryVersion();
    if (node().layer() != LayerDefine::LAYER_HIDE_UI) node().SetLayer(LayerDefine::LAYER_HIDE_UI);
}

}  // namespace Dorvi
