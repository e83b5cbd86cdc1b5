/*
 * Keeps PlaySound on the button's click for as long as the component is enabled.
 */
#include "ui/widgets/buttons/button_sound_compo.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "resources/audio/audio_mgr.h"
#include "ui/panels/parts/sound_button.h"

namespace Dorvi {

void ButtonSoundCompo::OnEnable() {
    if (auto* button = node().GetComponent<Button>()) button->onClick.Add(this, &ButtonSoundCompo::PlaySound);
}

void ButtonSoundCompo::OnDisable() {
    // Without this, each switching off and on would add one more listener, and a click would play
    // the sound several times.
    if (auto* button = node().GetComponent<Button>()) button->onClick.RemoveOwnedBy(*this);
}

void ButtonSoundCompo::PlaySound() {
    // The component's own name comes first; if the shared one is empty too, the click stays
    // silent.
    const std::string& sound = soundName.empty() ? SoundButton::defaultClickSound() : soundName;
    if (!sound.empty()) AudioMgr::S()->PlaySound(sound);
}

void ButtonSoundCompo::Bind(Fields& fields) {
    fields("soundName", soundName);
}

}  // namespace Dorvi
