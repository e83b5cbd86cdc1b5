#pragma once

#include <cstdint>
#include <string>

namespace Dorvi {

/// The vibrator, whatever the player's switch says. Where there is no motor, nothing is felt.
namespace CustomVibration {

bool HasVibrator();
void Vibrate(std::int64_t milliseconds);

}  // namespace CustomVibration

namespace CustomExtensions {

/// Vibrates unless the player has switched that off.
void DoBuzz(std::int64_t milliseconds);

/// Whether attribution has reported that this installation came from an advertisement.
bool IsAfNonOrganic();

std::string GetSDKChannel();
bool GetInternetState();

}  // namespace CustomExtensions
}  // namespace Dorvi
