#pragma once

#include "platform/json.h"
#include "playtest/player.h"

namespace Tallowin::Game {
class BallMgr;
}

namespace Playtest {

/// Null until play has started. Asking for the singleton would make one.
BallMgr* FindArena();
/// Whether play has started and nothing covers the middle of the screen.
bool IsArenaInReach();

/// Drags the ball in hand over a point of the world and lets go. False when there is none, or it stays in hand.
bool TryDropAt(Player& player, float worldX);
/// The same after a brief wait for a ball. Throws when none is dropped.
void DropAt(Player& player, float worldX);

/// The visible nodes of the world outside the panels, as `tree` describes a panel's: the arena's (balls, the hand,
/// tools, the lines) by their paths in it, and then the effects, under the name of the node that plays them.
/// Throws before play has started.
Platform::Json DescribeArenaTree();
/// Adds `hand`, `tool`, `balls` and `warning` to a state.
void DescribeArena(Platform::Json& state);

}  // namespace Playtest
