#pragma once

namespace Tallowin::Game {

/// The HUD and the reward popups.
void RegisterRewardComponents();

}  // namespace Tallowin::Game
