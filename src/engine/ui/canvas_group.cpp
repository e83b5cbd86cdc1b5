/*
 * Ties opacity, control switching and touch blocking to their field names.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace Engine {

void CanvasGroup::Bind(Fields& fields) {
    fields("alpha", m_Alpha)("interactable", m_Interactable)("blocksRaycasts", m_BlocksRaycasts);
}

}  // namespace Engine
