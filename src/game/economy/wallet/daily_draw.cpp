/*
 * Works out where the player stands on the daily ladder and has the due step paid. The state is
 * not stored: `state()` derives it on each call from the configured steps, the saved ladder data
 * and the in-memory flag `s_IsPaying`. `Withdraw` goes ahead only from `Payable`, and the
 * service's answer comes back to `OnAnswered`, which moves the saved ladder on and opens the
 * screens that show the result.
 */
#include "game/economy/wallet/daily_draw.h"

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/hud/gaming_panel.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/wallet/task_draw_order_panel.h"
#include "game/uiid.h"
#include "platform/time/clock.h"
#include "services/rewards/rich_ox_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

CashWithDrawData& Ladder() {
    return PlayerInfoMgr::data()->CashWithDrawData;
}

std::optional<std::vector<int>> TodaysSteps() {
    return GamingRewardRemoteConfMgr::S()->GetwithdrawSmallRequireF_new_IndexList(Ladder().TaskDay);
}

// An index past the last step, or a negative one, means that no step is due, which `state()`
// reports as `AllPaid`.
bool HasDueStep(const std::vector<int>& steps) {
    return Ladder().GettedIndex >= 0 && Ladder().GettedIndex < std::ssize(steps);
}

}  // namespace

// The order of the checks matters: the list must exist before the index is tested against it. With
// steps {3, 5, 8} and `GettedIndex` 1, 4 ads give `Collecting` and 5 give `Payable`.
DailyDraw::State DailyDraw::state() {
    const auto steps = TodaysSteps();
    if (!steps) return State::NoLadder;
    if (!HasDueStep(*steps)) return State::AllPaid;
    if (s_IsPaying) return State::Paying;
    return Ladder().AchieveCount < requireCount() ? State::Collecting : State::Payable;
}

int DailyDraw::requireCount() {
    const auto steps = TodaysSteps();
    return steps && HasDueStep(*steps) ? (*steps)[Ladder().GettedIndex] : 0;
}

void DailyDraw::Withdraw() {
    if (state() != State::Payable) return;
    const std::string userId = Sdk::RewardsBase::S()->userId();
    // A facade that is not ready never answers.
    s_IsPaying = RichOXMgr::S()->ready();
    RichOXMgr::S()->GlobalWithdraw("dailydraw", {.payeeAccount = userId, .walletChannel = "PS_W", .payeeName = userId},
                                   [](const OXRespond<Sdk::AssetStocks>& respond) { OnAnswered(respond.success); });
}

void DailyDraw::OnAnswered(bool success) {
    s_IsPaying = false;
    if (!success) return ShowToast("CashWithDrawPanel_cs2");

    ShowToast("CashWithDrawPanel_cs10");
    // Stored as text, which `TaskDrawOrderPanel` parses back into a time for its row.
    PlayerInfoMgr::data()->SetOrderList(Platform::Clock::Now().ToString());
    Ladder().AddGetted();
    // The ladder has moved on by now, so the wallet screen reads the new step. It opens before the
    // history because it listens for the event that the history sends on closing.
    UIMgr::S()->OpenPanel(UIID::TaskWithDrawPanel, {1});
    UIMgr::S()->OpenPanel(UIID::TaskDrawOrderPanel, {TaskDrawOrderPanel::kGuideMarker});
    if (auto* hud = UIMgr::S()->FindPanel<GamingPanel>(UIID::GamingPanel)) hud->UpdatePicpayView();
    // The service has stored the payment, so a crash before the next auto-save would have the step paid again.
    PlayerInfoMgr::Save();
}

}  // namespace Tallowin::Game
