#pragma once

namespace Tallowin::Game {

void RegisterWalletComponents();

}  // namespace Tallowin::Game
