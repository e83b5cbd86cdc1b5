/*
 * Holds the advertising settings, with the values that apply when no settings asset is found.
 */
#pragma once

#include <string>

#include "services/config/sdk_adapter_config.h"

namespace Dorvi {

/// The settings of the mediation SDK.
struct TaurusXAdsConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.TaurusXAdsAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    std::string appIDAndroid;
    std::string appIDIos;
};

// This isEnable is separate from the one that taurusXAdAdsConfig inherits; setting one leaves the
// other as it was.
struct AdsConfig {
    void MapJson(Platform::JsonFields& fields);

    bool isEnable = true;
    float interstitialAdCoolingTime = 30;
    float rewardedVideoAdCoolingTime = 30;
    TaurusXAdsConfig taurusXAdAdsConfig;
};

}  // namespace Dorvi
