#pragma once

#include <string>

#include "platform/device.h"

namespace Dorvi {

namespace DeviceID {

/// The identifier that analytics and the rewards service know this installation by. They expect a system id before
/// the "_", and "android" where the system has none to give.
inline std::string Get() {
    return "android_" + Platform::Device::uniqueId();
}

}  // namespace DeviceID

namespace DeviceInfoHelper {

/// A desktop has no advertising identifier.
inline bool HasIDFA() {
    return false;
}

inline std::string GetIDFA() {
    return {};
}

inline std::string GetDeviceModel() {
    return Platform::Device::model();
}

inline std::string GetUUID() {
    return Platform::Device::uniqueId();
}

}  // namespace DeviceInfoHelper
}  // namespace Dorvi
