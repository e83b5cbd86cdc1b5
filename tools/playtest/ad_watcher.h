#pragma once

#include "platform/json.h"
#include "playtest/player.h"

// What a player sees of the local mediation SDK's ads, and does with them.
namespace Playtest {

enum class AdOutcome { Finish, Skip };

/// "rewarded" or "interstitial" while a full-screen ad shows, else null.
Platform::Json DescribeAd();

/// Touches the close button of the full-screen ad, at once or after its countdown, and runs until the game has had the
/// result. Throws when no ad shows, or when it is too late to skip it.
void CloseAd(Player& player, AdOutcome outcome);

}  // namespace Playtest
