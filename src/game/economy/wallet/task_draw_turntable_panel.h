#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tallowin::Game {

class PrizeWheel;

/// The wheel that leads from a reached step of the daily ladder to its withdrawal. It needs one of the lucky wheel's
/// spins to be left, but spends none and plays no ad.
class TaskDrawTurntablePanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void OnClickSpin();
    void OnSpinShown();

    Ref<Button> m_BtnClose, m_SpinBtn;
    Ref<PrizeWheel> m_Wheel;
    bool m_IsInSpin = false;
};

}  // namespace Tallowin::Game
