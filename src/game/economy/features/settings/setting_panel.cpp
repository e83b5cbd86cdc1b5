/*
 * Shows the music and sound switches and passes each change straight to the audio manager. The two
 * flags here mirror its state, and the buttons flip them.
 */
#include "game/economy/features/settings/setting_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "resources/audio/audio_mgr.h"

namespace Tallowin::Game {

void SettingPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_TitleImg", m_TitleImg);
    fields("m_MusicBtn", m_MusicBtn)("m_MusicOn", m_MusicOn)("m_MusicOff", m_MusicOff);
    fields("m_SoundBtn", m_SoundBtn)("m_SoundOn", m_SoundOn)("m_SoundOff", m_SoundOff);
}

void SettingPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &SettingPanel::OnClickClose);
    m_MusicBtn->onClick.Add(this, [this] { SetMusic(!isMuiscOn); });
    m_SoundBtn->onClick.Add(this, [this] { SetSound(!isSoundOn); });
}

void SettingPanel::OnOpen() {
    PopupAnimBasePanel::OnOpen();
    OpenMaskBelow();
    // The setters are reused to load the state: they write back the value just read, and bring the
    // flag and the on and off icons into line with it. Without this, the first tap would flip
    // whatever the flag last held.
    SetMusic(AudioMgr::S()->isMusicEnable());
    SetSound(AudioMgr::S()->isSoundEnable());
    ShowTitle(*m_TitleImg, "SetUp_");
}

void SettingPanel::SetMusic(bool on) {
    isMuiscOn = on;
    AudioMgr::S()->SetMusicEnable(on);
    m_MusicOn->SetActive(on);
    m_MusicOff->SetActive(!on);
}

void SettingPanel::SetSound(bool on) {
    isSoundOn = on;
    AudioMgr::S()->SetSoundEnable(on);
    m_SoundOn->SetActive(on);
    m_SoundOff->SetActive(!on);
}

}  // namespace Tallowin::Game
