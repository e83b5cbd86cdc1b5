#pragma once

namespace Tallowin::Game {

/// Lets templates name the components of the arena, its effects and the visual helpers.
void RegisterArenaComponents();

}  // namespace Tallowin::Game
