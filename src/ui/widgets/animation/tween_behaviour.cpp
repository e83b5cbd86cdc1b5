/*
 * Starts a subclass's tween through the virtual StartAnim, at the start or on a changed field.
 */
#include "ui/widgets/animation/tween_behaviour.h"

#include <utility>

#include "engine/scene/fields.h"

namespace Dorvi {

void TweenBehaviour::OnStart() {
    if (m_AutoPlayOnStart) StartAnim(0);
}

void TweenBehaviour::OnFieldsChanged() {
    // Cleared as it is read, so the next field change does not play the tween again.
    if (std::exchange(m_DebugFlag, false)) StartAnim(0);
}

void TweenBehaviour::Bind(Fields& fields) {
    fields("m_DebugFlag", m_DebugFlag)("m_AutoPlayOnStart", m_AutoPlayOnStart)("m_IsLoop", m_IsLoop);
}

}  // namespace Dorvi
