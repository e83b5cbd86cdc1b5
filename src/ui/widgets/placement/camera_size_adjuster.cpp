/*
 * Works out how many reference pixels the view must be high, then turns that into an orthographic
 * size, which is half the height in world units.
 */
#include "ui/widgets/placement/camera_size_adjuster.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {

void CameraSizeAdjuster::OnCreate() {
    if (!m_Camera) m_Camera = node().GetComponent<Camera>();
    if (!m_Camera || m_ReferencePixelsPerUnit <= 0) return;

    // Heights of the view, in pixels of the reference.
    const bool byHeight = m_MatchMode == MatchMode::Height;
    const float matched = byHeight ? m_ReferenceResolution.y : Screen::height();
    const float fitting =
        byHeight ? m_ReferenceResolution.x * Screen::height() / Screen::width() : m_ReferenceResolution.y;
    // The larger height shows more. A 1080 by 1920 reference in `Height` mode on a 1080 by 2400
    // screen gives max(1920, 2400), so at 100 pixels per unit the size is 12.
    const float height = m_NeedFit ? std::max(matched, fitting) : matched;
    if (height > 0) m_Camera->SetOrthographicSize(height / m_ReferencePixelsPerUnit / 2);
}

void CameraSizeAdjuster::Bind(Fields& fields) {
    fields("m_ReferenceResolution", m_ReferenceResolution)("m_MatchMode", m_MatchMode)("m_NeedFit", m_NeedFit);
    fields("m_ReferencePixelsPerUnit", m_ReferencePixelsPerUnit)("m_Camera", m_Camera);
}

}  // namespace Dorvi
