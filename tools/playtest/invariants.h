#pragma once

namespace Playtest {

/// Checks what must hold between any two frames, whatever the player has done: no stock is negative, every ball is in
/// the arena, and the scene has not grown beyond reason. Throws a `std::runtime_error` that names the broken rule.
void CheckInvariants();

}  // namespace Playtest
