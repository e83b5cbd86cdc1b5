#pragma once

#include <string_view>

namespace Sdk {

/// Whom the attribution SDK answers.
class AttributionReceiver {
public:
    virtual ~AttributionReceiver() = default;

    /// A JSON object with "af_status" and, when it is known, "media_source".
    virtual void onConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;
    virtual void onOpenStoreLinkGenerated(std::string_view link) = 0;
    virtual void onInviteLinkGenerated(std::string_view /*link*/) {}
    virtual void onInviteLinkGeneratedFailure(std::string_view /*error*/) {}
};

}  // namespace Sdk
