/*
 * Answers questions about device and installation from the platform, stored preferences or fixed
 * values, and drives the vibrator.
 */
#include "core/device/device_extensions.h"

#include "core/base/defines.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/text/strings.h"

namespace Dorvi {

bool CustomVibration::HasVibrator() {
    return true;
}

void CustomVibration::Vibrate(std::int64_t milliseconds) {
    Platform::Device::Vibrate(milliseconds);
}

void CustomExtensions::DoBuzz(std::int64_t milliseconds) {
    // An unset switch reads as 1, so buzzing stays on until 0 or less is stored.
    if (Platform::Preferences::GetInt(EngineDefine::BUZZ_STATE, 1) > 0) CustomVibration::Vibrate(milliseconds);
}

bool CustomExtensions::IsAfNonOrganic() {
    return Platform::EqualsIgnoreCase(Platform::Trim(Platform::Preferences::GetString("AppsFlyerAttr")), "non-organic");
}

std::string CustomExtensions::GetSDKChannel() {
    return "googleplay";
}

bool CustomExtensions::GetInternetState() {
    return Platform::Device::isNetworkReachable();
}

}  // namespace Dorvi
