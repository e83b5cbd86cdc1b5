/*
 * Centres a cell's anchors and pivot and resets its scale, so that the position always means the
 * same.
 */
#include "ui/lists/cell_handler.h"

namespace Dorvi {

void CellHandler::UpdatePosition(Vec2 position) const {
    constexpr Vec2 kCenter{0.5f, 0.5f};
    m_Root->SetAnchors(kCenter, kCenter);
    m_Root->SetPivot(kCenter);
    m_Root->SetAnchoredPosition(position);
    m_Root->SetLocalScale(Vec3::All(1));
}

}  // namespace Dorvi
