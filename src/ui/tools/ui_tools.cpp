/*
 * Switches layers and components across a subtree, and tells whether a node can be seen.
 * Visibility depends on both the active state and the layer, because hidden UI may stay active.
 */
#include "ui/tools/ui_tools.h"

#include "core/base/defines.h"
#include "core/scene/hierarchy_extensions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/widgets/graphics/raycast_area.h"

namespace Dorvi::UITools {
namespace {

template <class T>
void SetAllEnabled(Node& root, bool enabled) {
    // Only the components are switched; the active state of their nodes is left alone.
    for (T* component : root.GetComponentsInChildren<T>(true)) component->SetEnabled(enabled);
}

}  // namespace

void SetGameObjectLayer(Node& root, int layer) {
    CustomExtensions::SetAllLayer(root, layer);
}

void SetGraphicRaycasterState(Node& root, bool enabled) {
    SetAllEnabled<GraphicRaycaster>(root, enabled);
}

void SetCanvasState(Node& root, bool enabled) {
    SetAllEnabled<Canvas>(root, enabled);
}

bool IsShown(const Node* node) {
    if (!node || !node->activeInHierarchy()) return false;
    // A touch area is always on the hidden layer, so its parent has to tell.
    if (node->GetComponent<RaycastArea>() && node->parent()) return IsShown(node->parent());
    return node->layer() != LayerDefine::LAYER_HIDE_UI;
}

}  // namespace Dorvi::UITools
