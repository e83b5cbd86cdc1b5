/*
 * Switches toggles and keeps their groups to one. `Set` applies the group's rules, while `Apply`
 * changes the state, check mark and listeners without asking.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/fields.h"

namespace Engine {

ToggleGroup* Toggle::group() const {
    return m_Group;
}

void Toggle::SetGroup(ToggleGroup* group) {
    const auto isThisOrGone = [this](const Ref<Toggle>& toggle) { return !toggle || toggle == this; };
    if (m_Group) std::erase_if(m_Group->m_Toggles, isThisOrGone);
    m_Group = group;
    if (!group) return;
    // Looked up before this toggle joins, or it could find itself.
    const bool isTaken = group->activeToggle() != nullptr;
    group->m_Toggles.emplace_back(this);
    if (m_IsOn && isTaken) Apply(false, true);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    OnPointerUp(event);
    if (IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::Bind(Fields& fields) {
    Selectable::Bind(fields);
    fields("isOn", m_IsOn)("checkMark", m_CheckMark)("group", m_Group);
}

void Toggle::OnCreate() {
    // Registers the bound group; `SetGroup` removes the toggle before adding it, so it is never
    // listed twice.
    SetGroup(m_Group);
    Apply(m_IsOn, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn || (!on && m_Group && !m_Group->m_AllowSwitchOff)) return;
    // Goes through `Apply`, since `Set` would refuse to switch off the group's active toggle.
    if (Toggle* previous = on && m_Group ? m_Group->activeToggle() : nullptr) previous->Apply(false, notify);
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    m_IsOn = on;
    if (m_CheckMark) m_CheckMark->SetActive(on);
    if (notify) onValueChanged(on);
}

Toggle* ToggleGroup::activeToggle() const {
    // References to destroyed toggles may linger until a member changes groups, hence the null
    // check.
    for (Toggle* toggle : m_Toggles) {
        if (toggle && toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::Bind(Fields& fields) {
    fields("allowSwitchOff", m_AllowSwitchOff);
}

}  // namespace Engine
