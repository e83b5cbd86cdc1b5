#pragma once

#include <vector>

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
}

namespace Tallowin::Game {

/// Asks how the player likes the game. Five stars go on to the platform's own review.
class RatePanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;

    void SelectStar(int index);
    void OnClickOk();

    Ref<Button> m_BtnClose, m_OkBtn;
    std::vector<Ref<Button>> m_StarBtns;
    Ref<Image> m_TitleImg;
    int m_SelectedIndex = 0;
};

}  // namespace Tallowin::Game
