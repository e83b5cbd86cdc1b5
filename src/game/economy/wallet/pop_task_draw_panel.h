#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tallowin::Game {

/// Shows what the wallet's wheel has given, and asks for its withdrawal.
class PopTaskDrawPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void OnClickOk();

    Ref<Button> m_OkBtn;
};

}  // namespace Tallowin::Game
