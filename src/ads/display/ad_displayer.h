#pragma once

#include <optional>

#include "ads/display/ad_displayer_builder.h"
#include "ads/interfaces/ad_interface.h"
#include "ads/timer_slot.h"
#include "sdk/mediation/ad.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Dorvi {

class AdPlacement;

/// Sees one request for a full-screen ad through. It checks the placement, shows its first interface or waits for it
/// with a spinner, and may add an interstitial from the second. A frame after it has finished it closes, and only then
/// does the caller get the result.
class AdDisplayer final : public AbstractPanel, public IAdInterfaceEventListener {
public:
    /// The notice of a request that its placement refuses.
    static constexpr std::string_view kShowFailedNotice = "ad_callshow_failed";

    static AdDisplayerBuilder Builder() { return {}; }
    /// Carries a notice's name and its reason. The event bus cannot, as its keys are numbers.
    static Event<std::string_view, std::string_view>& onNotice();

    /// Gives up the display: the way out of a wait, which has no end of its own.
    void TryCloseSelfPanel();
    void OnAdShowFailed() { TryCloseSelfPanel(); }

    std::string adPlacementID() const override;
    std::string_view currentAdName() const;

    void OnAdLoadEvent() override { RetryIfWaiting(); }
    void OnAdLoadFailedEvent() override { RetryIfWaiting(); }
    void OnAdRewardEvent() override;
    void OnAdClickEvent() override { m_IsClickAd = true; }
    void OnAdCloseEvent() override;

    BackKeyCodeResult OnBackKeyDown() override;
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void OnUpdate() override;

    void FinishWithoutAd(bool countsAsRewarded);
    void ShowAD();
    /// True when the ad shows, or is being waited for.
    bool ShowFullAd(std::string_view name);
    bool ShowReadyAd(AdInterface& adInterface);
    bool MayAddSecondInterstitial() const;
    void ListenTo(AdInterface* adInterface);

    void StartWaitAdLoading();
    void CancelWaitAdLoading();
    void RetryIfWaiting();

    Ref<Node> m_LoadingRoot;
    Ref<Node> m_Spinner;
    Ref<Image> m_MaskImg;
    Ref<Button> m_BtnClose;

    std::optional<AdDisplayerBuilder> m_Builder;
    TimerSlot m_WaitTimer;
    /// Which of the placement's interfaces has its turn.
    int m_AdIndex = -1;
    bool m_IsShowSuccess = false;
    bool m_IsRewardSuccess = false;
    bool m_IsClickAd = false;
    bool m_IsFinish = false;
    AdInterface* m_AdInterface = nullptr;
    AdPlacement* m_Placement = nullptr;
    /// Of the ad that has closed.
    std::optional<Sdk::AdEventArgs> m_AdArgs;
};

}  // namespace Dorvi
