/*
 * Moves a group of items between two positions, with one state for them all. A click picks the
 * opposite direction, Enter records it and starts every item, and each item turns its arrow in the
 * time of its own slide.
 */
#include "ui/widgets/buttons/popup_action.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace Dorvi {

float PopupAction::PopItem::MoveTo(Vec3 position, Vec3 angles) {
    const float duration = m_ContextRoot ? MenuMotion::Slide(*m_ContextRoot, position, m_AnimSpeed) : 0;
    RotateDirImage(angles, duration);
    return duration;
}

void PopupAction::PopItem::Bind(Fields& fields) {
    fields("m_StartPos", m_StartPos)("m_EndPos", m_EndPos)("m_ContextRoot", m_ContextRoot);
    fields("m_AnimSpeed", m_AnimSpeed)("m_DirImage", m_DirImage);
}

void PopupAction::OnCreate() {
    if (m_ControlButton) m_ControlButton->onClick.Add(this, &PopupAction::OnClickControlButton);
    Pop(false);
}

void PopupAction::Enter(eState state, float (PopItem::*move)()) {
    // An empty list leaves the state as it was. Otherwise the new state is stored and compared
    // with the old one, so the first Pop, coming from kNone, does go through.
    if (m_PopItemArray.empty() || std::exchange(m_CurrentState, state) == state) return;
    for (PopItem& item : m_PopItemArray) (item.*move)();
}

void PopupAction::Bind(Fields& fields) {
    fields("m_PopItemArray", m_PopItemArray)("m_ControlButton", m_ControlButton);
}

}  // namespace Dorvi
