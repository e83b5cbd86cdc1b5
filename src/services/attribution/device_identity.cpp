/*
 * Collects the ids that the embedded and attribution SDKs have for this device and sets them as
 * user properties in the cloud analytics.
 */
#include "services/attribution/device_identity.h"

#include "platform/console.h"
#include "sdk/attribution/attribution.h"

namespace Dorvi {

std::string DeviceID::GetOpenUdid() {
    try {
        return Sdk::Embed::S()->openUdid();
    } catch (const std::exception& error) {
        Platform::Console::Error(error.what());
        return {};
    }
}

void ReportDeviceIdentity() {
    Sdk::CloudAnalytics::S()->SetUserProperty("appsflyer_device_id", Sdk::Attribution::S()->deviceId());
    // After a failure this sets an empty string.
    Sdk::CloudAnalytics::S()->SetUserProperty("openudid", DeviceID::GetOpenUdid());
}

}  // namespace Dorvi
