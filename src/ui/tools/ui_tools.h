#pragma once

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Dorvi::UITools {

/// These switches reach a whole subtree, inactive nodes included.
void SetGameObjectLayer(Node& root, int layer);
/// Whether the subtree takes touches.
void SetGraphicRaycasterState(Node& root, bool enabled);
void SetCanvasState(Node& root, bool enabled);

/// Whether the node exists, is active and is not parked with a hidden panel.
bool IsShown(const Node* node);

}  // namespace Dorvi::UITools
