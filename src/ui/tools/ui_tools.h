#pragma once

#include "core/engine_names.h"
#include "engine/scene/node.h"

/// Switches that reach a whole subtree, inactive nodes included.
namespace Dorvi::UITools {

void SetGameObjectLayer(Node& root, int layer);
/// Whether the subtree takes touches.
void SetGraphicRaycasterState(Node& root, bool enabled);
void SetCanvasState(Node& root, bool enabled);

}  // namespace Dorvi::UITools
