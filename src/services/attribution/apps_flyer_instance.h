#pragma once

#include <string>
#include <string_view>

#include "core/base/mono_singleton.h"
#include "sdk/attribution/attribution_receiver.h"

namespace Dorvi {

/// Receives the attribution SDK's answers. The first conversion answer of an install fixes its status and its media
/// source in the preferences; every answer ends with `OnAFStatusFetched`.
class AppsFlyerInstance final : public TMonoSingleton<AppsFlyerInstance>, public Sdk::AttributionReceiver {
public:
    /// The media source whose installs the game makes special offers to.
    static constexpr std::string_view kAdwordsSource = "googleadwords_int";

    static bool IsNonOrganicUser();
    /// In lower case: "not_set" before the first answer, and "uncatched" when that named none.
    static std::string GetMediaSource();

    /// Starts the attribution SDK with this as its receiver.
    void StartSdk(std::string_view developerKey, bool isDebugMode);

    void onConversionDataSuccess(std::string_view conversionData) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view attributionData) override;
    void onAppOpenAttributionFailure(std::string_view error) override;
    void onOpenStoreLinkGenerated(std::string_view link) override;
};

}  // namespace Dorvi
