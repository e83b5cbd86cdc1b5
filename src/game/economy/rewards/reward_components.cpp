/*
 * Makes the HUD parts and reward popups known to the component registry by their types.
 */
#include "game/economy/rewards/reward_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/hud/flying_gift_box.h"
#include "game/economy/hud/gaming_panel.h"
#include "game/economy/hud/wallet_bar.h"
#include "game/economy/rewards/popups/gua_gua_panel.h"
#include "game/economy/rewards/popups/pop_ad_get_reward_panel.h"
#include "game/economy/rewards/popups/pop_paypal_reward_panel.h"
#include "game/economy/rewards/popups/pop_reward_panel.h"

namespace Tallowin::Game {

// A new reward popup has to be added to these lists as well, or the registry will not learn of it
// from here.
void RegisterRewardComponents() {
    ComponentRegistry::Add<GamingPanel, FlyingGiftBox, WalletBar>();
    ComponentRegistry::Add<PopPaypalRewardPanel, PopRewardPanel, PopAdGetRewardPanel, GuaGuaPanel>();
}

}  // namespace Tallowin::Game
