#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// Introduces the daily ladder, and leads to the wallet screen.
class TaskDrawTipPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    Ref<Button> m_BtnClose, m_OkBtn;
    Ref<Text> m_SliderTex, m_DescTex;
};

}  // namespace Tallowin::Game
