#include "ui/panels/parts/sound_button.h"

#include "engine/scene/fields.h"
#include "resources/audio/audio_mgr.h"

namespace Dorvi {

void SoundButton::OnPointerClick(const PointerEvent& event) {
    if (!IsUsable()) return;
    Button::OnPointerClick(event);
    if (!m_IsSoundEnable || !s_EnableSoundButton) return;

    const std::string& sound = m_ClickSound.empty() && m_UseDefaultSound ? s_defaultClickSound : m_ClickSound;
    if (!sound.empty()) AudioMgr::S()->PlaySound(sound);
}

void SoundButton::Bind(Fields& fields) {
    Button::Bind(fields);
    fields("m_IsSoundEnable", m_IsSoundEnable)("m_ClickSound", m_ClickSound)("m_UseDefaultSound", m_UseDefaultSound);
}

}  // namespace Dorvi
