/*
 * Sets one fixed scale on press and another on release, so a scale that the node had from
 * elsewhere is lost.
 */
#include "ui/widgets/buttons/pop_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {

void PopButton::OnPointerDown(const PointerEvent&) {
    node().SetLocalScale(m_ClickDownScale);
}

void PopButton::OnPointerUp(const PointerEvent&) {
    node().SetLocalScale(m_NormalScale);
}

void PopButton::Bind(Fields& fields) {
    fields("m_ClickDownScale", m_ClickDownScale)("m_NormalScale", m_NormalScale);
}

}  // namespace Dorvi
