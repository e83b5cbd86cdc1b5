/*
 * Copies the target's size plus the offset on every update, so changes to the target are followed.
 */
#include "ui/widgets/placement/size_adjuster.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {

void SizeAdjuster::OnUpdate() {
    if (m_Target) node().SetSizeDelta(m_Target->size() + m_Offset);
}

void SizeAdjuster::Bind(Fields& fields) {
    fields("m_Target", m_Target)("m_Offset", m_Offset);
}

}  // namespace Dorvi
