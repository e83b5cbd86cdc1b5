#pragma once

namespace Tallowin::Game {

/// Makes the components of this folder known to templates.
void RegisterCashOutComponents();

}  // namespace Tallowin::Game
