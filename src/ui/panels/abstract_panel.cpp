/*
 * Connects one panel to UIMgr: changes of mask, visibility or order set a dirty flag, and the
 * manager's re-sort later comes back through SetSiblingIndexAndSortingOrder. That call numbers the
 * canvases and then tells the pages and observers. A panel nested in a parent page keeps its own
 * flags but does not report them, since only the outermost panel has a place in the stack.
 */
#include "ui/panels/abstract_panel.h"

#include "core/base/e_runner.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "ui/panels/parts/sorting_order_observer.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void AbstractPanel::SetHideMask(PanelHideMask mask) {
    // The new mask is stored even for a nested panel; only a real change on an outermost panel
    // costs a re-sort.
    if (std::exchange(m_HideMask, mask) != mask && !parentPage()) UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::SetCustomVisibleFlag(bool visible) {
    if (std::exchange(m_CustomVisibleFlag, visible) == visible || parentPage()) return;
    UIMgr::S()->SetPanelVisible(this, visible);
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    // The sibling index is skipped along with the order, so a move that keeps the order needs the
    // dirty flag to take effect.
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    node().SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    // Cleared first, so that a hook below can ask for another round.
    m_IsOrderDirty = false;
    m_MaxSortingOrder = m_SortingOrder;
    for (Canvas* canvas : node().GetComponentsInChildren<Canvas>(true)) {
        canvas->SetOverrideSorting(true);
        // Each canvas takes the running value, which then grows by one offset. With order 100 and
        // three canvases they get 100, 100 + offset and 100 + 2 * offset, and the maximum ends at
        // 100 + 3 * offset. Without canvases it stays 100.
        canvas->SetSortingOrder(m_MaxSortingOrder);
        m_MaxSortingOrder += UIMgr::CANVAS_OFFSET;
    }
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    for (SortingOrderObserver* observer : node().GetComponentsInChildren<SortingOrderObserver>()) {
        ERunner::Run(&SortingOrderObserver::OnSortingOrderUpdate, observer);
    }
}

void AbstractPanel::OpenWith(const Args& args) {
    m_LastOpenFrame = Time::frameCount();
    SendViewEvent(ViewEvent::OnPanelOpen);
    if (!hasOpen()) {
        // The panel closed in `OnOpen`, and the pages after it have opened since.
        OnPanelClose();
        return;
    }
    ERunner::Run(&AbstractPanel::OnPanelOpen, this, args);
    // OnPanelOpen may have closed the panel, so the state is asked again.
    if (hasOpen()) SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::Bind(Fields& fields) {
    AbstractPage::Bind(fields);
    fields("m_HideMask", m_HideMask)("m_CustomVisibleFlag", m_CustomVisibleFlag);
}

void AbstractPanel::OnFieldsChanged() {
    // Until OnStart has run the fields are only stored. The flag stays false in a nested panel,
    // which keeps it away from the manager here too.
    if (!m_HasStart) return;
    UIMgr::S()->SetPanelVisible(this, m_CustomVisibleFlag);
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::BeforDestroy() {
    // A close by the manager takes the record off the active list first, so this call then finds
    // nothing to forget.
    if (!parentPage()) UIMgr::S()->OnPanelForceDestroy(this);
}

void AbstractPanel::OnViewEvent(ViewEvent e, const Args&) {
    if (parentPage()) return;
    switch (e) {
        case ViewEvent::Action_ClosePanel: UIMgr::S()->ClosePanel(this); break;
        case ViewEvent::Action_HidePanel: SetCustomVisibleFlag(false); break;
        case ViewEvent::Action_ShowPanel: SetCustomVisibleFlag(true); break;
        default: break;
    }
}

void AbstractPanel::OnStart() {
    if (parentPage()) return;
    m_HasStart = true;
    // The first sorting came before the panel and its pages could hear of it.
    SetSortingOrderDirty();
    UIMgr::S()->SetPanelSortingOrderDirty();
}

}  // namespace Dorvi
