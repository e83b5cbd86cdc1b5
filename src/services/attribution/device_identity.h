#pragma once

#include <string>

namespace Dorvi {

namespace DeviceID {

/// The publisher's id of this device. Empty, with an error in the log, when its SDK can't tell.
std::string GetOpenUdid();

}  // namespace DeviceID

/// Tells the remote-config service's analytics what the other SDKs call this device, so that reports can be joined.
void ReportDeviceIdentity();

}  // namespace Dorvi
