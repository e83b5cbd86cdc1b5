#include "ui/panels/parts/toggle_extend.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/toggle.h"

namespace Dorvi {

void ToggleExtend::SetToggle(Toggle* toggle) {
    if (m_Toggle) m_Toggle->onValueChanged.RemoveOwnedBy(*this);
    m_Toggle = toggle;
    if (!toggle) return;
    toggle->onValueChanged.Add(this, &ToggleExtend::OnToggleValueChange);
    OnToggleValueChange(toggle->isOn());
}

void ToggleExtend::Bind(Fields& fields) {
    fields("m_Toggle", m_Toggle)("m_EnableStateRoot", m_EnableStateRoot)("m_DisableStateRoot", m_DisableStateRoot);
}

void ToggleExtend::OnCreate() {
    SetToggle(m_Toggle ? m_Toggle.Get() : node().GetComponent<Toggle>());
}

void ToggleExtend::OnToggleValueChange(bool on) {
    if (m_EnableStateRoot) m_EnableStateRoot->SetActive(on);
    if (m_DisableStateRoot) m_DisableStateRoot->SetActive(!on);
}

}  // namespace Dorvi
