#pragma once

#include "game/economy/rewards/popups/prize_popup.h"

namespace Tallowin::Game {

/// Offers the flying gift box's prize for a rewarded ad.
class PopAdGetRewardPanel final : public PrizePopup {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void AskForAd();
    void OnAdWatched(bool clicked);

    Ref<Button> m_GetBtn;
};

}  // namespace Tallowin::Game
