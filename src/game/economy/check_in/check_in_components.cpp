/*
 * Adds the check-in's component types to the registry; a new component of this feature has to join
 * the list here.
 */
#include "game/economy/check_in/check_in_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/check_in/daily_check_in_item.h"
#include "game/economy/check_in/daily_check_in_panel.h"
#include "game/economy/check_in/hour_party_panel.h"

namespace Tallowin::Game {

void RegisterCheckInComponents() {
    ComponentRegistry::Add<DailyCheckInPanel, DailyCheckInItem, HourPartyPanel>();
}

}  // namespace Tallowin::Game
