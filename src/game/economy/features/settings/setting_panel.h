#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
}

namespace Tallowin::Game {

/// The settings popup: switches music and sound, both of which the audio manager keeps.
class SettingPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;

    void SetMusic(bool on);
    void SetSound(bool on);

    Ref<Button> m_BtnClose, m_MusicBtn, m_SoundBtn;
    Ref<Node> m_MusicOn, m_MusicOff, m_SoundOn, m_SoundOff;
    Ref<Image> m_TitleImg;
    bool isMuiscOn = true;
    bool isSoundOn = true;
};

}  // namespace Tallowin::Game
