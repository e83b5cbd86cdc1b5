/*
 * Gives the tweening library a getter and a setter for each scroll axis and for a handler's
 * degrees. DoSnap chooses the axis, rounds the position to a page and leaves the movement to one
 * of the two scroll tweens.
 */
#include "ui/widgets/tweens/tween_extend.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/ui/controls/scroll_rect.h"
#include "ui/widgets/tweens/transform_handler.h"

namespace Dorvi::TweenExtend {

Tween DoScrollHorizontal(ScrollRect& scrollView, float endValue, float duration) {
    const auto get = [&scrollView] { return scrollView.horizontalNormalizedPosition(); };
    const auto set = [&scrollView](float x) { scrollView.SetHorizontalNormalizedPosition(x); };
    return Tweens::To(scrollView, get, set, endValue, duration);
}

Tween DoScrollVertical(ScrollRect& scrollView, float endValue, float duration) {
    const auto get = [&scrollView] { return scrollView.verticalNormalizedPosition(); };
    const auto set = [&scrollView](float y) { scrollView.SetVerticalNormalizedPosition(y); };
    return Tweens::To(scrollView, get, set, endValue, duration);
}

Tween DoSnap(ScrollRect& scrollView, Layout layout, int count, float position) {
    constexpr float kSnapSeconds = 0.25f;
    const auto steps = static_cast<float>(count - 1);
    const auto scroll = layout == Layout::Vertical ? DoScrollVertical : DoScrollHorizontal;
    // Five positions make four steps: 0.6 becomes 2.4, rounds to 2 and gives 0.5. Clamping first
    // sends a target beyond an end to the page at that end. A count of one would divide zero by
    // zero.
    return scroll(scrollView, std::nearbyint(Clamp01(position) * steps) / steps, kSnapSeconds);
}

Tween DoCustomRotate(TransformHandler& handler, float endValue, float duration) {
    // Reads the handler's own number and not the node's angles, so a tween from 0 to 720 makes two
    // full turns.
    const auto get = [&handler] { return handler.degreeValue(); };
    const auto set = [&handler](float degree) { handler.SetDegreeValue(degree); };
    return Tweens::To(handler, get, set, endValue, duration);
}

}  // namespace Dorvi::TweenExtend
