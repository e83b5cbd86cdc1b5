#pragma once

#include <array>

#include "core/engine_names.h"
#include "engine/base/math.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Dorvi::RectTransformHelper {

/// Where the bottom left and the top right corner of a node of the UI lie, as fractions of the screen.
std::array<Vec2, 2> GetRectTransformViewPort(const Node& node);

}  // namespace Dorvi::RectTransformHelper
