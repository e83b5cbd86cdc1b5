#pragma once

#include "game/economy/rewards/popups/prize_popup.h"

namespace Tallowin::Game {

/// Confirms the reward that `RewardMgr` presents. However the popup goes away, the reward is credited.
class PopRewardPanel final : public PrizePopup {
public:
    /// Closes the popup and sends the reward on its way: cash and diamonds count when they reach the HUD.
    void PlayEffect();
    void OnClickClose() override;

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    Ref<Button> m_OKBtn;
    Ref<Image> m_TitleImg;
};

}  // namespace Tallowin::Game
