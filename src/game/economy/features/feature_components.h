#pragma once

namespace Tallowin::Game {

void RegisterFeatureComponents();

}  // namespace Tallowin::Game
