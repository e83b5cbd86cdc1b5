#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"
#include "ui/lists/layout.h"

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

/// Glides to the nearest of `count` evenly spaced positions, of which there are at least two. A tie goes to the even
/// one.
Tween DoSnap(ScrollRect& scrollView, Layout layout, int count, float position);

/// From the handler's present `degreeValue`. The tween ends with the handler.
Tween DoCustomRotate(TransformHandler& handler, float endValue, float duration);

}  // namespace Dorvi::TweenExtend
