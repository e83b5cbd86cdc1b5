#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"

namespace Engine {
class ScrollRect;
}

namespace Dorvi {
class TransformHandler;
}

/// Tweens of things that the tweening library does not know.
namespace Dorvi::TweenExtend {

/// From the present normalized position to `endValue`.
Tween DoScrollHorizontal(ScrollRect& scrollView, float endValue, float duration);
Tween DoScrollVertical(ScrollRect& scrollView, float endValue, float duration);

/// From the handler's present `degreeValue`. The tween ends with the handler.
Tween DoCustomRotate(TransformHandler& handler, float endValue, float duration);

}  // namespace Dorvi::TweenExtend
