#pragma once

#include <string_view>

namespace Dorvi {

/// Hands an address to the device. Only "http", "https" and "market" addresses without control characters are opened:
/// any other gives false and an error in the log.
bool OpenUrl(std::string_view url);

}  // namespace Dorvi
