#pragma once

#include "ads/ad_adapter.h"
#include "sdk/mediation/ad.h"
#include "services/analytics/event_params.h"

namespace Dorvi {

/// The adapter over the mediation SDK. It also reports the value of every ad that is shown.
class TaurusXAdsAdapter final : public AbstractAdsAdapter {
public:
    std::string_view adPlatform() const override { return kMediationPlatform; }

    HandlerPtr CreateBannerHandler() override;
    HandlerPtr CreateInterstitialHandler() override;
    HandlerPtr CreateRewardVideoHandler() override;
    HandlerPtr CreateMixViewHandler() override;
    HandlerPtr CreateMixFullScreenHandler() override;

    /// Reports an event, to attribution too, with the revenue parameters of a line item added to `dict`.
    static void SendAdEvent(std::string_view eventID, TextMap dict, const Sdk::LineItem& info);

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    void RegisterTracker();
};

}  // namespace Dorvi
