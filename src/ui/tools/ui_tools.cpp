#include "ui/tools/ui_tools.h"

#include "core/scene/hierarchy_extensions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Dorvi::UITools {
namespace {

template <class T>
void SetAllEnabled(Node& root, bool enabled) {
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

}  // namespace Dorvi::UITools
