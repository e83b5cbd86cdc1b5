#pragma once

#include "playtest/player.h"

namespace Playtest {

/// Plays at random for so many seconds. The same seed on the same game does the same things.
void RunMonkey(Player& player, double seconds, unsigned seed);

}  // namespace Playtest
