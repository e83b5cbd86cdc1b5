#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"

namespace Engine {
class ScrollRect;
}

/// Tweens of things that the tweening library does not know.
namespace Dorvi::TweenExtend {

/// From the present normalized position to `endValue`.
Tween DoScrollHorizontal(ScrollRect& scrollView, float endValue, float duration);
Tween DoScrollVertical(ScrollRect& scrollView, float endValue, float duration);

}  // namespace Dorvi::TweenExtend
