/*
 * Stores the progress and places the target by linear interpolation between the two points;
 * without a target only the number is kept.
 */
#include "ui/widgets/placement/progress_position_setter.h"

#include "engine/scene/fields.h"

namespace Dorvi {

void ProgressPositionSetter::SetProgress(float progress) {
    m_Progress = progress;
    if (m_Target) m_Target->SetLocalPosition(Lerp(m_StartLocalPosition, m_EndLocalPosition, progress));
}

void ProgressPositionSetter::Bind(Fields& fields) {
    fields("m_Progress", m_Progress)("m_Target", m_Target);
    fields("m_StartLocalPosition", m_StartLocalPosition)("m_EndLocalPosition", m_EndLocalPosition);
}

}  // namespace Dorvi
