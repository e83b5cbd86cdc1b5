/*
 * Makes the program's component types and enums known to the registries, one group after another:
 * the core, resource, UI, service and ad groups come first, then the game's own enums and
 * components. There is no check or return value in between, so a step that throws leaves the later
 * groups unregistered.
 */
#include "game/game_components.h"

#include "ads/ad_components.h"
#include "core/core_components.h"
#include "engine/scene/component_registry.h"
#include "game/boot_and_arena/arena_components.h"
#include "game/boot_and_arena/boot/application_mgr.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/boot/logo_panel.h"
#include "game/economy/cash_out/cash_out_components.h"
#include "game/economy/check_in/check_in_components.h"
#include "game/economy/features/feature_components.h"
#include "game/economy/guide/guide_components.h"
#include "game/economy/rewards/reward_components.h"
#include "game/economy/skins/skins_components.h"
#include "game/economy/wallet/wallet_components.h"
#include "game/event_id.h"
#include "game/uiid.h"
#include "resources/resource_components.h"
#include "services/service_components.h"
#include "ui/tutorial/config/enum_registry.h"
#include "ui/ui_components.h"

namespace Tallowin::Game {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterResourceComponents();
    RegisterUIComponents();
    RegisterServiceComponents();
    RegisterAdComponents();

    // The enums are passed as types, not names, so both must be declared by headers included
    // above.
    EnumRegistry::Add<EventID, UIID>();
    // Classes listed by type here need their headers above too; the other groups need only their
    // Register function.
    ComponentRegistry::Add<AppLoader, GameplayMgr, LogoPanel>();
    RegisterArenaComponents();
    RegisterRewardComponents();
    RegisterFeatureComponents();
    RegisterCashOutComponents();
    RegisterCheckInComponents();
    RegisterSkinComponents();
    RegisterGuideComponents();
    RegisterWalletComponents();
}

}  // namespace Tallowin::Game
