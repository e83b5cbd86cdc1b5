// The prize cup's part of `GameData`.

#include <algorithm>
#include <array>

#include "core/events/event_system.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/util/random_helper.h"
#include "game/boot_and_arena/save/game_data.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/prize_cup/prize_cup_mgr.h"
#include "platform/text/numbers.h"

namespace Tallowin::Game {
namespace {

constexpr int64_t kMatchMillis = 24 * 60 * 60 * 1000;
constexpr float kRankUpdateDelay = 1;

/// The richer the player, the more cups a virtual entrant can gain: a row for each `UserLevel`, and a column for each
/// of these bounds that the player's diamonds have reached.
constexpr std::array kDiamondBounds{500'000, 800'000, 2'000'000};
// The rows must stay in the order of `UserLevel`, whose number is the row index, and each row
// needs one column more than there are bounds.
constexpr int kMostGains[][kDiamondBounds.size() + 1] = {{2, 4, 6, 10}, {1, 2, 4, 6}, {0, 1, 2, 3}, {0, 0, 1, 2}};

int DrawStartCups(UserLevel level) {
    if (level == UserLevel::Trash) return 0;
    return level == UserLevel::Junior ? 1 : RandomHelper::Range(2, 4);
}

}  // namespace

// Joins the two loaded copies of the player's entry first, so that cups added from here on count
// in the ranking.
void GameData::InitUserCupData() {
    RetakePlayerEntry();
    if (m_CurPrizeCupEndTimeStamp.empty()) {
        cupState = PrizeCupState::NotMatch;
    } else {
        // The state is set only when this runs, so it must be called again after a match ends for
        // the prize to become due.
        cupState = prizeCupMillisLeft() > 0 ? PrizeCupState::Ranking : PrizeCupState::WaitRewarded;
    }
}

int64_t GameData::prizeCupMillisLeft() const {
    const int64_t now = CustomExtensions::CurrentTimeMillis();
    // Never negative: an end 5000 ms ahead gives 5000, and a past or unreadable one gives 0. The
    // clock is read once, so both sides use the same moment.
    return std::max(Platform::ParseInt64(m_CurPrizeCupEndTimeStamp).value_or(0), now) - now;
}

bool GameData::StartNewPrizeCup() {
    cupState = PrizeCupState::Ranking;
    m_CurPrizeCupEndTimeStamp = std::to_string(CustomExtensions::CurrentTimeMillis() + kMatchMillis);
    m_IsStart = true;
    // Drops the old entrants only; the player's entry lives on through `userPrizeCupData`.
    listVirtualUserDatas.clear();
    AllocateVirtualUser();
    // One more than the player's rank, as ranks count from 0: among 20 entrants the player stands
    // at 19 and 20 is stored.
    Store(userLastRank, static_cast<int>(listVirtualUserDatas.size()));
    return true;
}

void GameData::AddPrizeCupCount(int count) {
    // A running match implies that `InitUserCupData` or `StartNewPrizeCup` has set the entry, so
    // the pointer is not null.
    if (cupState == PrizeCupState::Ranking) userPrizeCupData->AddCupCount(count);
}

int GameData::GetUsersRank() const {
    const auto player = std::ranges::find_if(listVirtualUserDatas, &PrizeCupData::isPlayer);
    // The rank is the place in the list, so it is right only after a sort. Without a player's
    // entry it equals the list's size, which `RetakePlayerEntry` relies on.
    return static_cast<int>(player - listVirtualUserDatas.begin());
}

void GameData::AllocateVirtualUser() {
    const int top = RandomHelper::Range(1, 3);
    const std::pair<UserLevel, int> groups[] = {{UserLevel::Trash, RandomHelper::Range(2, 5)},
                                                {UserLevel::Junior, RandomHelper::Range(5, 11)},
                                                {UserLevel::Middle, RandomHelper::Range(2, 6)},
                                                {UserLevel::Top, top}};
    // Ids run from 1 through all groups and stay far below `kPlayerId`, so none is taken for the
    // player.
    int id = 0;
    for (const auto& [level, count] : groups) {
        for (int i = 0; i < count; ++i) AlocateRobotData(GetMaxAddVal(level), DrawStartCups(level), ++id);
    }
    // The cleared list holds no player, so this keeps the present entry or makes the first one.
    // The list then shares that object, and cups added later move the player in the ranking.
    RetakePlayerEntry();
    userPrizeCupData->Reset();
    listVirtualUserDatas.push_back(userPrizeCupData);
    SetDataDirty();
}

void GameData::AlocateRobotData(int cap, int initCount, int id) {
    PrizeCupData& entrant = *listVirtualUserDatas.emplace_back(std::make_shared<PrizeCupData>());
    entrant.SetMaxVal(cap);
    entrant.SetInitCupCount(initCount);
    entrant.SetID(id);
    entrant.SetUserName();
}

int GameData::GetMaxAddVal(UserLevel level) const {
    const auto boundsReached = std::ranges::upper_bound(kDiamondBounds, DiamondCount) - kDiamondBounds.begin();
    // 800,000 diamonds have reached two bounds, which gives column 2, and so 4 cups for `Middle`.
    return kMostGains[static_cast<int>(level)][boundsReached];
}

void GameData::ResortRank() {
    std::ranges::sort(listVirtualUserDatas, [](const auto& a, const auto& b) {
        return a->prizeCupCount != b->prizeCupCount ? a->prizeCupCount > b->prizeCupCount : a->ID < b->ID;
    });
}

void GameData::ResortUserRankCausePanelEnter() {
    RetakePlayerEntry();
    // Called for the growth and the sort; the returned list is not needed.
    GetListPrizeData();
    SetDataDirty();
}

int GameData::ResortUsersRankNoChange() {
    RetakePlayerEntry();
    ResortRank();
    SetDataDirty();
    const int rank = GetUsersRank();
    // A smaller rank is better. `userLastRank` is left alone here, so later calls open the panel
    // again until `RefreshUserLastRank` runs.
    if (rank < userLastRank) {
        PrizeCupMgr::S()->ForcePassMatchProgressShowPrizePanel(true);
        Timer::S()->Post2Scale([](int) { EventSystem::S()->Send(EventID::OnUserRankUpdate); }, kRankUpdateDelay);
    }
    return rank;
}

const PrizeCupEntrants& GameData::GetListPrizeData() {
    for (const auto& entrant : listVirtualUserDatas) entrant->AddScoreVal();
    ResortRank();
    return listVirtualUserDatas;
}

void GameData::AcquiredPrize() {
    if (cupState != PrizeCupState::WaitRewarded) {
        return ShowToast("PrizeCup_NotOver");
    }
    // Pay first: starting the next match clears the list that the rank is read from.
    PrizeCupMgr::S()->GetRewardByUserRank(GetUsersRank());
    StartNewPrizeCup();
}

void GameData::RetakePlayerEntry() {
    const int rank = GetUsersRank();
    // The listed copy wins over the one loaded on its own, since the ranking is made from the
    // list.
    if (rank < std::ssize(listVirtualUserDatas)) userPrizeCupData = listVirtualUserDatas[rank];
    if (userPrizeCupData) return;
    userPrizeCupData = std::make_shared<PrizeCupData>();
    userPrizeCupData->userName = "You";
    userPrizeCupData->SetID(PrizeCupData::kPlayerId);
}

}  // namespace Tallowin::Game
