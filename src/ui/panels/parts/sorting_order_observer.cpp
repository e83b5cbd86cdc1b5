#include "ui/panels/parts/sorting_order_observer.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace Dorvi {

void SortingOrderObserver::OnSortingOrderUpdate() {
    if (m_Renderer && m_TargetCanvas) m_Renderer->SetSortingOrder(m_TargetCanvas->sortingOrder() + m_OrderOffset);
}

void SortingOrderObserver::Bind(Fields& fields) {
    fields("m_TargetCanvas", m_TargetCanvas)("m_OrderOffset", m_OrderOffset)("m_Renderer", m_Renderer);
}

}  // namespace Dorvi
