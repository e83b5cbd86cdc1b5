#pragma once

#include <memory>

#include "ads/interfaces/ad_interface.h"
#include "ads/interfaces/ad_waterfall.h"

namespace Dorvi {

/// A slot that loads its ads ahead, with one waterfall for each adapter, and shows one at a time.
class AdFullScreenInterface : public AdInterface {
public:
    /// Shows the most valuable ad that it has. False when it has none, or is showing one.
    bool ShowAd(std::string_view rewardID) override;
    void PreLoadAd() override;
    void OnAdLoad(const TDAdConfig& config) override;

protected:
    void BeforeAdHandlerInit() override;
    void ProcessNewAdHandler(AdHandler& handler) override;
    void AfterAdHandlerInit() override;

private:
    /// By `platformIndex`; null for an adapter without units here.
    std::vector<std::unique_ptr<AdWaterfall>> m_AdWaterfalls;
};

}  // namespace Dorvi
