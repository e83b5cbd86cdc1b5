#pragma once

#include "core/engine_names.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

/// What the sliding menus share.
namespace Dorvi::MenuMotion {

enum class eState { kNone, kPull, kPop };

/// Local units a second.
inline constexpr float kDefaultSpeed = 200;
/// Of the arrow that shows which way a menu will go.
inline constexpr Vec3 kPulledAngles{0, 0, 0};
inline constexpr Vec3 kPoppedAngles{0, 0, 180};

/// Slides the item to a local position, in place of whatever it was doing. Gives the seconds that this takes.
float Slide(Node& item, Vec3 to, float speed, Action onArrival = nullptr);
/// Does nothing without an arrow.
void Turn(Image* arrow, Vec3 angles, float duration);

}  // namespace Dorvi::MenuMotion
