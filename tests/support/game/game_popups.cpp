/*
 * Builds the table that popup tests loop over: which panel to open, with which arguments, and what
 * to expect of it. The entries are data alone; opening, checking and closing are left to the
 * caller. The list is built anew on each call, because some arguments depend on the language at
 * that moment. A flag that an entry leaves out is false, so a new entry claims nothing that it
 * does not spell out.
 */
#include "support/game/game_popups.h"

#include <string>

#include "game/economy/cash_out/cash_type.h"
#include "game/economy/rewards/reward_type.h"

namespace Testing {

using Tallowin::Game::PpRewardType;
using Tallowin::Game::RewardType;
using Tallowin::Game::UIID;

// `PopPaypalRewardPanel` and `PopRewardPanel` come three times and `PopAdGetRewardPanel` twice,
// and only the first entry of each carries `springs` and `dims`. On the later ones false does not
// mean that the panel lacks them. `offersPrize` and `closesByButton` go by the arguments instead:
// `PopRewardPanel` offers a prize with `Cash`, but not with `Diamond` or `AnyBall`. `dims` does
// not imply `springs` either, as `PaypalPanel` shows. Where `closeLeadsTo` is set, another panel
// follows the close and has to be dealt with before the next entry is opened.
std::vector<GamePopup> GamePopups() {
    // Goes into the arguments of `LastStepPanel`, `RealNamePanel` and `GetOrderPanel`. A list kept
    // across a change of language would still name the former service.
    const std::string service = Tallowin::Game::CashTypeName(Tallowin::Game::LanguageCashType());
    return {
        {.id = UIID::SettingPanel, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::RatePanel, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::TaskPanel, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::TreasureBoxPanel, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::FailPanel, .args = {Engine::Action()}, .closesByButton = true},
        {.id = UIID::PopPaypalRewardPanel,
         .args = {PpRewardType::Random, "24.6"},
         .offersPrize = true,
         .springs = true,
         .dims = true},
        {.id = UIID::PopPaypalRewardPanel, .args = {PpRewardType::Merge, "123.45", "11"}, .offersPrize = true},
        {.id = UIID::PopPaypalRewardPanel, .args = {PpRewardType::ContinuousMerge, "123.45"}, .offersPrize = true},
        {.id = UIID::PopRewardPanel, .args = {RewardType::Diamond, "39999"}, .springs = true, .dims = true},
        {.id = UIID::PopRewardPanel, .args = {RewardType::Cash, "123.45"}, .offersPrize = true},
        {.id = UIID::PopRewardPanel, .args = {RewardType::AnyBall, "1"}, .closesByButton = true},
        {.id = UIID::PopAdGetRewardPanel,
         .args = {RewardType::Diamond, "2999"},
         .springs = true,
         .dims = true,
         .closesByButton = true},
        {.id = UIID::PopAdGetRewardPanel, .args = {RewardType::Cash, "123.45"}, .offersPrize = true},
        {.id = UIID::CardsPanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::TurntablePanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::PhonePanel, .offersPrize = true, .closesByButton = true},
        {.id = UIID::PhoneRewardTipPanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::DailyCheckInPanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::HourPartyPanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
        // The first close starts the skin guide.
        {.id = UIID::SkinSelectPanel,
         .offersPrize = true,
         .springs = true,
         .dims = true,
         .closesByButton = true,
         .closeLeadsTo = UIID::MyGuidePanel},
        {.id = UIID::MobDiamondWithdrawPanel, .offersPrize = true, .dims = true},
        {.id = UIID::DiamondWithdrawPanel, .offersPrize = true, .dims = true},
        {.id = UIID::CashWithDrawPanel, .offersPrize = true, .closesByButton = true},
        {.id = UIID::PaypalPanel, .offersPrize = true, .dims = true, .closesByButton = true},
        {.id = UIID::TaskWithDrawPanel, .offersPrize = true, .closesByButton = true},
        {.id = UIID::LastStepPanel,
         .args = {"2000", service, false},
         .offersPrize = true,
         .springs = true,
         .dims = true,
         .closesByButton = true,
         .closeLeadsTo = UIID::PaypalPanel},
        {.id = UIID::RealNamePanel, .args = {"2000", service}, .offersPrize = true, .springs = true, .dims = true},
        {.id = UIID::GetOrderPanel, .args = {"2000", service}, .offersPrize = true, .springs = true, .dims = true},
        {.id = UIID::TaskDrawTipPanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
        {.id = UIID::TaskDrawTurntablePanel,
         .offersPrize = true,
         .springs = true,
         .dims = true,
         .closesByButton = true},
        {.id = UIID::PopTaskDrawPanel, .offersPrize = true, .springs = true, .dims = true},
        {.id = UIID::TaskDrawOrderPanel, .offersPrize = true, .springs = true, .dims = true, .closesByButton = true},
    };
}

}  // namespace Testing
