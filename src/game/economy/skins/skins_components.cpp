/*
 * Adds the components of the skin shop and the favourites popup to the registry in a single call,
 * so a further component needs its type in that list.
 */
#include "game/economy/skins/skins_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/skins/mob_diamonds_withdraw_panel.h"
#include "game/economy/skins/mob_skin_item.h"
#include "game/economy/skins/skin_select_panel.h"

namespace Tallowin::Game {

void RegisterSkinComponents() {
    ComponentRegistry::Add<DiamondPanel, MobDiamondsWithdrawPanel, DiamondWithdrawItemToggle, MobSkinItem,
                           SkinSelectPanel, SkinSelectItem>();
}

}  // namespace Tallowin::Game
