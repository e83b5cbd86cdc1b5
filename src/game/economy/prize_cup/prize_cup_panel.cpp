/*
 * Switches between two views, the countdown and the table, and runs a clock that refreshes the
 * time left each second while the table is up. OnPanelOpen picks the first view from the match
 * state and the arguments, and the end of a countdown leads to the table. Events bring the
 * countdown back or move the player's row.
 */
#include "game/economy/prize_cup/prize_cup_panel.h"

#include <utility>

#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/economy/prize_cup/match_root.h"
#include "game/economy/prize_cup/prize_cup_mgr.h"
#include "game/economy/prize_cup/rank_root.h"
#include "game/event_id.h"

namespace Tallowin::Game {

void PrizeCupPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_MatchingRoot", m_MatchingRoot)("m_RankRoot", m_RankRoot)("m_CloseBtn", m_CloseBtn);
}

void PrizeCupPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_CloseBtn->onClick.Add(this, &PrizeCupPanel::OnClickClose);
    m_RankRoot->Init();
}

void PrizeCupPanel::OnOpen() {
    PopupAnimBasePanel::OnOpen();
    RegisterEvent(EventID::RefreshRankState, {this, [this](int, const Args&) { ShowCountdown(); }});
    RegisterEvent(EventID::OnUserRankUpdate, {this, [this](int, const Args&) { m_RankRoot->ShowRankChange(); }});
}

void PrizeCupPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    // The first argument is required, and an opening without any closes the panel again.
    if (args.empty()) return CloseSelfPanel();
    if (PrizeCupMgr::S()->GetPrizeCupState() != PrizeCupState::NotMatch) {
        // A match already under way or ended goes straight to the table, and the first argument is
        // not read.
        return ShowTable(args.size() > 1 && args[1].As<bool>());
    }
    PrizeCupMgr::S()->StartNewPrizeCupMatch();
    args[0].As<bool>() ? ShowCountdown() : ShowTable(false);
}

void PrizeCupPanel::OnClose() {
    PopupAnimBasePanel::OnClose();
    StopClock();
}

void PrizeCupPanel::ShowCountdown() {
    StopClock();
    m_RankRoot->node().SetActive(false);
    m_MatchingRoot->node().SetActive(true);
    m_MatchingRoot->DoMatchLabel({this, [this] { ShowTable(false); }});
}

void PrizeCupPanel::ShowTable(bool needUpdateRank) {
    // Switching this node off also drops a countdown that is still running, so it cannot call back
    // later.
    m_MatchingRoot->node().SetActive(false);
    m_RankRoot->node().SetActive(true);
    m_RankRoot->ShowTable(needUpdateRank);
    // The table can be shown again while the clock runs, and a second clock must not start beside
    // it.
    StopClock();
    m_TimeCancleID = Timer::S()->Post2Scale({this, [this](int) { m_RankRoot->ShowTimeLeft(); }}, 1, -1);
}

void PrizeCupPanel::StopClock() {
    // The id is reset as it is handed over, so a second stop does not cancel the same timer again.
    Timer::Cancel(std::exchange(m_TimeCancleID, -1));
}

}  // namespace Tallowin::Game
