/*
 * Clamps both axes of a scroll view's normalized position to 0 to 1 on each update, so that 1.08
 * is set back to 1.
 */
#include "ui/widgets/scrolling/scroll_rect_protect.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/scroll_rect.h"

namespace Dorvi {

void ScrollRectProtect::OnCreate() {
    // A view that is already set takes precedence.
    if (!m_Rect) m_Rect = node().GetComponent<ScrollRect>();
}

void ScrollRectProtect::OnUpdate() {
    if (!m_Rect) return;
    const Vec2 position = m_Rect->normalizedPosition(), inside{Clamp01(position.x), Clamp01(position.y)};
    if (inside != position) m_Rect->SetNormalizedPosition(inside);
}

void ScrollRectProtect::Bind(Fields& fields) {
    fields("m_Rect", m_Rect);
}

}  // namespace Dorvi
