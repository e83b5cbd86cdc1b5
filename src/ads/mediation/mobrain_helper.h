#pragma once

#include "sdk/mediation/mediation.h"

/// Asks the mediation SDK about the ad that some extras describe. When it cannot tell, an error is logged.
namespace Dorvi::MobrainHelper {

/// 0 without an answer.
float GetPreEcpm(const Sdk::Mediation::Extras& extras);
/// The network's id for the ad's unit.
std::optional<std::string> GetAdNetworkRitId(const Sdk::Mediation::Extras& extras);

}  // namespace Dorvi::MobrainHelper
