#pragma once

#include "platform/json.h"
#include "playtest/player.h"

namespace Playtest {

/// Waits briefly for a ball in hand, drags it over a point of the world and lets go. Throws when it stays in hand.
void DropAt(Player& player, float worldX);

/// Adds `hand`, `tool`, `balls` and `warning` to a state.
void DescribeArena(Platform::Json& state);

}  // namespace Playtest
