#pragma once

#include "platform/json.h"
#include "playtest/player.h"

namespace Playtest {

/// Plays at random for so many seconds, and then finds its way back to the arena and drops a ball. The same seed on
/// the same game does the same things. Throws when an invariant breaks or there is no way back.
///
/// Gives `drops`, the count of scene `nodes` at the end, and how often it `opened` each panel.
Platform::Json RunMonkey(Player& player, double seconds, unsigned seed);

}  // namespace Playtest
