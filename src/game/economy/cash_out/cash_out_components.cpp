/*
 * Adds this folder's panels and the withdraw page's item to the component registry. A new
 * component here has to join the list before templates can use it.
 */
#include "game/economy/cash_out/cash_out_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/cash_out/cash_with_draw_panel.h"
#include "game/economy/cash_out/get_order_panel.h"
#include "game/economy/cash_out/last_step_panel.h"
#include "game/economy/cash_out/paypal_panel.h"
#include "game/economy/cash_out/real_name_panel.h"

namespace Tallowin::Game {

void RegisterCashOutComponents() {
    ComponentRegistry::Add<PaypalPanel, LastStepPanel, RealNamePanel, GetOrderPanel, CashWithDrawPanel,
                           CashWithDrawItem>();
}

}  // namespace Tallowin::Game
