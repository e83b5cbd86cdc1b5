#pragma once

namespace Tallowin::Game {

/// Makes every component of the game, and of the floors below it, known to templates.
void RegisterGameComponents();

}  // namespace Tallowin::Game
