/*
 * Adds the component classes of the economy features to `ComponentRegistry`, all from one
 * function, so a caller needs none of the feature headers.
 */
#include "game/economy/features/feature_components.h"

#include "engine/scene/component_registry.h"
#include "game/economy/features/cards/card_item.h"
#include "game/economy/features/cards/cards_panel.h"
#include "game/economy/features/phone/phone_panel.h"
#include "game/economy/features/phone/phone_piece.h"
#include "game/economy/features/phone/phone_reward_tip_panel.h"
#include "game/economy/features/settings/rate_panel.h"
#include "game/economy/features/settings/setting_panel.h"
#include "game/economy/features/tasks/task_item.h"
#include "game/economy/features/tasks/task_panel.h"
#include "game/economy/features/treasure_box/treasure_box_panel.h"
#include "game/economy/features/wheel/prize_wheel.h"
#include "game/economy/features/wheel/turntable_panel.h"
#include "game/economy/prize_cup/long_press_button.h"
#include "game/economy/prize_cup/match_root.h"
#include "game/economy/prize_cup/prize_cup_panel.h"
#include "game/economy/prize_cup/rank_root.h"
#include "game/economy/prize_cup/user_rank_base.h"
#include "game/economy/prize_cup/user_rank_update_root.h"

namespace Tallowin::Game {

void RegisterFeatureComponents() {
    // The calls are grouped by feature: cards, tasks, treasure box and wheel here, then phone,
    // rating and settings, then the prize cup. A new component needs two edits in this file, its
    // include above and its class name in one of these lists; with the include alone it is not
    // registered here.
    ComponentRegistry::Add<CardsPanel, CardItem, TaskPanel, TaskItem, TreasureBoxPanel, TurntablePanel, PrizeWheel>();
    ComponentRegistry::Add<PhonePanel, PhonePiece, PhoneRewardTipPanel, RatePanel, SettingPanel>();
    ComponentRegistry::Add<PrizeCupPanel, MatchRoot, RankRoot, UserRankBase, UserRankUpdateRoot, LongPressButton>();
}

}  // namespace Tallowin::Game
