#include "game/economy/features/feature_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/features/wheel/prize_wheel.h"

namespace Tallowin::Game {

void RegisterFeatureComponents() {
    ComponentRegistry::Add<PrizeWheel>();
}

}  // namespace Tallowin::Game
