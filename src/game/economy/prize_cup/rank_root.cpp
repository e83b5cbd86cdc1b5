/*
 * Fills the table from the save record: the leading rows through a list view, the player's own row
 * apart from them, and the clock. Init must come first, as it gives the list its row renderer;
 * ShowTable then takes the entrants and sets the row count. Ranks count from 0 in the data and
 * gain one only when shown.
 */
#include "game/economy/prize_cup/rank_root.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/prize_cup/user_rank_base.h"
#include "game/economy/prize_cup/user_rank_update_root.h"
#include "resources/language/language_table.h"
#include "ui/lists/simple_list_view.h"

namespace Tallowin::Game {
namespace {

constexpr int kShownRows = 10;
constexpr float kRankChangeDelay = 0.3f;

}  // namespace

void RankRoot::Init() {
    const auto fillRow = [this](Node& row, int index) {
        // Reads the member list and not a copy, so the entrants must be in place before the row
        // count is set.
        row.GetComponent<UserRankBase>()->Init(index + 1, *m_ListPrizeCupData[index]);
    };
    m_ListView->SetCellRenderer({this, fillRow});
}

void RankRoot::ShowTable(bool needUpdateRank) {
    GameData& data = *PlayerInfoMgr::data();
    m_ListPrizeCupData = data.GetListPrizeData();
    const int entrants = static_cast<int>(m_ListPrizeCupData.size());
    m_ListView->SetDataCount(std::min(kShownRows, entrants));
    // The remembered rank may come from a longer table, so it is capped: 35 with 20 entrants
    // becomes 20, shown as 21.
    ShowPlayerAt(needUpdateRank ? std::min(data.userLastRank, entrants) : data.GetUsersRank());
    ShowTimeLeft();
}

void RankRoot::ShowRankChange() {
    m_UserRankUpdateRoot->PlayAnim();
    // The rank is read when the timer fires, 0.3 seconds into the animation, and not when it
    // starts.
    const auto showNewRank = [this](int) { ShowPlayerAt(PlayerInfoMgr::data()->GetUsersRank()); };
    Timer::S()->Post2Scale({this, showNewRank}, kRankChangeDelay);
    PlayerInfoMgr::data()->RefreshUserLastRank();
}

void RankRoot::ShowTimeLeft() {
    GameData& data = *PlayerInfoMgr::data();
    // Lets a match end before the player's eyes.
    if (data.cupState == PrizeCupState::Ranking) data.InitUserCupData();
    // The state is read a second time because the call above may have changed it.
    if (data.cupState != PrizeCupState::Ranking) return m_TimeText->SetText(TDLanguageTable::Get("PrizeCup_NoMatch"));
    const int64_t seconds = data.prizeCupMillisLeft() / 1000;
    // 3,725 seconds come out as 01:02:05.
    m_TimeText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void RankRoot::Bind(Fields& fields) {
    fields("m_ListView", m_ListView)("m_UserRankItem", m_UserRankItem);
    fields("m_TimeText", m_TimeText)("m_UserRankUpdateRoot", m_UserRankUpdateRoot);
}

void RankRoot::ShowPlayerAt(int rank) {
    // Without player data the row stays as it is.
    if (const auto& player = PlayerInfoMgr::data()->userPrizeCupData) m_UserRankItem->Init(rank + 1, *player);
}

}  // namespace Tallowin::Game
