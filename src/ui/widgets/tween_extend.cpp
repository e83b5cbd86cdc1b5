/*
 * Animates one axis of a scroll view's normalized position through a getter and a setter, and
 * leaves the other axis to whoever moves it.
 */
#include "ui/widgets/tween_extend.h"

#include "engine/animation/tweens.h"
#include "engine/ui/controls/scroll_rect.h"

namespace Dorvi::TweenExtend {

Tween DoScrollHorizontal(ScrollRect& scrollView, float endValue, float duration) {
    // Both lambdas hold the view by reference, so the tween must not run on after it is gone.
    const auto get = [&scrollView] { return scrollView.horizontalNormalizedPosition(); };
    const auto set = [&scrollView](float x) { scrollView.SetHorizontalNormalizedPosition(x); };
    return Tweens::To(scrollView, get, set, endValue, duration);
}

Tween DoScrollVertical(ScrollRect& scrollView, float endValue, float duration) {
    const auto get = [&scrollView] { return scrollView.verticalNormalizedPosition(); };
    const auto set = [&scrollView](float y) { scrollView.SetVerticalNormalizedPosition(y); };
    return Tweens::To(scrollView, get, set, endValue, duration);
}

}  // namespace Dorvi::TweenExtend
