/*
 * Carries a toggle's state over to a visual. The base class listens to the toggle and calls
 * `Apply`, which the subclasses implement as a tint or a scale.
 */
#include "game/boot_and_arena/visuals/toggle_extend.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"

namespace Tallowin::Game {

void ToggleExtend::Bind(Fields& fields) {
    fields("m_SelfToggle", m_SelfToggle);
}

void ToggleExtend::OnStart() {
    // A toggle set through the fields takes precedence over the node's own.
    if (!m_SelfToggle) m_SelfToggle = node().GetComponent<Toggle>();
    m_SelfToggle->onValueChanged.Add(this, &ToggleExtend::Apply);
    // The listener hears only later changes, so the initial state is applied by hand.
    Apply(m_SelfToggle->isOn());
}

void ToggleExtend_Color::Bind(Fields& fields) {
    ToggleExtend::Bind(fields);
    fields("m_ToggleBgImage", m_ToggleBgImage)("m_CheckedColor", m_CheckedColor);
}

void ToggleExtend_Color::Apply(bool isOn) {
    // Off gives the default colour, not the one the image had before.
    m_ToggleBgImage->SetColor(isOn ? m_CheckedColor : Color());
}

void ToggleExtend_Scale::Bind(Fields& fields) {
    ToggleExtend::Bind(fields);
    fields("m_CheckedScale", m_CheckedScale)("m_NormalScale", m_NormalScale);
}

void ToggleExtend_Scale::Apply(bool isOn) {
    node().SetLocalScale(isOn ? m_CheckedScale : m_NormalScale);
}

}  // namespace Tallowin::Game
