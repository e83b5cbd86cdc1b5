#pragma once

namespace Tallowin::Game {

/// What a reward is paid in. The names are language keys and go into analytics; the numbers are saved.
enum class RewardType { Cash, Diamond, AnyBall, SuckBall, Pic };

/// The occasion of a cash offer.
enum class PpRewardType { Merge, ContinuousMerge, FlyBox, Random, Turn, Cards };

}  // namespace Tallowin::Game
