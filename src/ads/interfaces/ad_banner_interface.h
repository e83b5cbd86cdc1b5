#pragma once

#include "ads/interfaces/ad_interface.h"
#include "ads/timer_slot.h"

namespace Dorvi {

/// A slot that keeps its best working banner on the screen. It falls back to the next unit when one fails or is slow
/// to load, and about twice a minute chooses again and refreshes.
class AdBannerInterface final : public AdInterface {
public:
    /// The seconds after which a banner is due for a new ad.
    static constexpr float REFRESH_DURATION = 30;

    /// False only when the slot is shown already: with every unit failed it counts as shown, and stays empty.
    bool ShowAd(std::string_view rewardID) override;
    void HideAd() override;
    void SyncAdPosition() override;
    void OnAdLoadFailed() override;

private:
    bool isLogEnable() const override { return false; }

    void SelectAd2Show();
    void SwitchTo(AdHandler* handler);
    void RefreshIfDue();
    void StartCheckTimeTick();
    void CheckLoading(int tick);

    AdHandler* m_CurrentHandler = nullptr;
    TimerSlot m_RefreshTickTimer;
    TimerSlot m_CheckTickTimer;
    /// When the current handler was last chosen or refreshed, in real seconds since the application started.
    double m_RefreshTime = 0;
    bool m_IsBannerShow = false;
};

}  // namespace Dorvi
