#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// Tells the player about the phone puzzle, and leads there.
class PhoneRewardTipPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;

    void OnClickOk();

    Ref<Button> m_BtnClose, m_OkBtn;
    Ref<Image> m_TitleImg, m_SliderImg;
    Ref<Text> m_DescTex, m_SliderTex;
};

}  // namespace Tallowin::Game
