/*
 * Grants sorting orders and parking places by stepping counters, and takes one back by stepping
 * the same counter down. Grants have to be given back in reverse order, or the counter stays where
 * it is.
 */
#include "ui/panels/ui_root.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace Dorvi {
namespace {

/// Leaves room between two panels for those that depend on them.
constexpr int kSortIndexStep = 10;
constexpr float kParkingStep = 1000;

}  // namespace

int UIRoot::RequireNextPanelSortingOrder(PanelType type) {
    switch (type) {
        case PanelType::Bottom: return 0;
        // The counter moves before it is returned: it starts at 10, so the first grant is 20 and
        // the next 30.
        case PanelType::Auto: return m_AutoPanelOrder += kSortIndexStep;
        case PanelType::Top: return m_TopPanelOrder += kSortIndexStep;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    if (sortingIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder -= kSortIndexStep;
    } else if (sortingIndex == m_TopPanelOrder) {
        m_TopPanelOrder -= kSortIndexStep;
    }
}

Vec3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += kParkingStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(Vec3 position) {
    // Comparing y is enough, since x and z stay the same from grant to grant.
    if (position.y == m_NextFreePos.y) m_NextFreePos.y -= kParkingStep;
}

void UIRoot::Bind(Fields& fields) {
    fields("m_PanelRoot", m_PanelRoot)("m_HideRoot", m_HideRoot);
    fields("m_UICamera", m_UICamera)("m_RootCanvas", m_RootCanvas);
}

}  // namespace Dorvi
