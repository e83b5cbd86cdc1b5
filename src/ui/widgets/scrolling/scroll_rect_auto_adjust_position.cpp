/*
 * Turns the end of a drag into a glide to a page. The release position is carried on a little the
 * way the drag went, and DoSnap rounds the result to a page.
 */
#include "ui/widgets/scrolling/scroll_rect_auto_adjust_position.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/scroll_rect.h"
#include "ui/widgets/tweens/tween_extend.h"

namespace Dorvi {
namespace {

/// How much further a drag carries, in normalized position for each of its pixels.
constexpr Vec2 kCarryPerPixel{0.002f, 0.001f};

}  // namespace

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) {
    m_Count = count;
    // Pages stand at both ends, so five pages lie 1 / 4 = 0.25 apart.
    m_CellPrecent = count > 1 ? 1 / static_cast<float>(count - 1) : 0;
}

float ScrollRectAutoAdjustPosition::position() const {
    const Vec2 both = m_ScrollRect ? m_ScrollRect->normalizedPosition() : Vec2{};
    return m_Layout == Layout::Vertical ? both.y : both.x;
}

void ScrollRectAutoAdjustPosition::Move2Target(float precent) {
    if (!m_ScrollRect || m_Count < 2) return;
    m_AdjustTween.Kill();
    m_AdjustTween = TweenExtend::DoSnap(*m_ScrollRect, m_Layout, m_Count, precent);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(const PointerEvent& event) {
    m_AdjustTween.Kill();
    m_BeginPosition = event.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(const PointerEvent& event) {
    // Start minus end, since dragging to the left raises the normalized position: 100 pixels to
    // the left add 100 * 0.002 = 0.2.
    const Vec2 carry = (m_BeginPosition - event.position) * kCarryPerPixel;
    Move2Target(position() + (m_Layout == Layout::Vertical ? carry.y : carry.x));
}

void ScrollRectAutoAdjustPosition::Bind(Fields& fields) {
    fields("m_Layout", m_Layout)("m_ScrollRect", m_ScrollRect)("m_Count", m_Count);
}

}  // namespace Dorvi
