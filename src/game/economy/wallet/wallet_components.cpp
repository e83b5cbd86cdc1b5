/*
 * Enters the wallet's component classes in the engine's component registry.
 */
#include "game/economy/wallet/wallet_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/wallet/br_wallet_auth_activity.h"
#include "game/economy/wallet/pop_task_draw_panel.h"
#include "game/economy/wallet/task_draw_order_panel.h"
#include "game/economy/wallet/task_draw_order_row.h"
#include "game/economy/wallet/task_draw_tip_panel.h"
#include "game/economy/wallet/task_draw_toggle.h"
#include "game/economy/wallet/task_draw_turntable_panel.h"
#include "game/economy/wallet/task_with_draw_big_item.h"
#include "game/economy/wallet/task_with_draw_panel.h"
#include "game/economy/wallet/task_with_draw_small_item.h"

namespace Tallowin::Game {

// The calls group the classes by use: the wallet screen with its parts, the panels on the way to a
// draw, and the order history together with `BRWalletAuthActivity`. A new wallet component is
// added to one of these lists, with its header included above.
void RegisterWalletComponents() {
    ComponentRegistry::Add<TaskWithDrawPanel, TaskWithDrawBigItem, TaskWithDrawSmallItem, TaskDrawToggle>();
    ComponentRegistry::Add<TaskDrawTurntablePanel, PopTaskDrawPanel, TaskDrawTipPanel>();
    ComponentRegistry::Add<TaskDrawOrderPanel, TaskDrawOrderRow, BRWalletAuthActivity>();
}

}  // namespace Tallowin::Game
