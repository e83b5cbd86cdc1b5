#pragma once

#include <string_view>

#include "core/base/run.h"
#include "core/engine_names.h"
#include "engine/animation/tween.h"

namespace Engine {
class Image;
class Node;
class Text;
}  // namespace Engine

/// Ready-made tweens. One that has nothing to work on gives an empty handle.
namespace Dorvi::TweenHelper {

/// Types the text into the label, `speed` seconds to a character.
Tween DoText(Text* label, std::string_view context, float speed);
/// Changes nothing and belongs to nobody; give its completion callback an owner.
Tween DoDelay(float duration);
/// Grows the image to its full size, shows it for a while and shrinks it away. The handle is that of the growing.
Tween DoSpriteScale(Image* image, Run<bool> callback, bool bWin);
/// To `dstValue` and back within `duration`, `loop` times.
Sequence DoScale(Node& target, float dstValue, float duration, int loop);

}  // namespace Dorvi::TweenHelper
