#pragma once

#include <array>
#include <string_view>

#include "core/base/singleton.h"
#include "game/boot_and_arena/save/prize_cup_data.h"

namespace Tallowin::Game {

/// The prize cup: a day's race for cups against virtual entrants, whose first three win diamonds.
///
/// The game does not run it. To do so, register `UIID::PrizeCupPanel`, call `GameData::InitUserCupData` after the
/// load, and award cups through `AddPrizeCup`. Ranks count from 0.
class PrizeCupMgr final : public TSingleton<PrizeCupMgr> {
public:
    /// The language keys of the consolations, one of which is drawn.
    static constexpr std::array<std::string_view, 4> listStrHasNotPrize{"PrizeCup_MoreToCome", "PrizeCup_BeBrave",
                                                                        "PrizeCup_Hope", "PrizeCup_Hope"};

    void AddPrizeCup(int count);
    void StartNewPrizeCupMatch();
    PrizeCupState GetPrizeCupState() const;

    /// Claims the prize of a match that has ended, and starts the next.
    void GetPrizeCupReward();
    /// Credits the rank's diamonds at once, or consoles.
    void GetRewardByUserRank(int rank);
    static int GetPrizeDiamondCountByRank(int rank);

    /// When this starts the first match, a countdown comes before the table.
    void ShowPrizeCupPanelWithMatch();
    void ForcePassMatchProgressShowPrizePanel(bool needShowRankUpdate);
};

}  // namespace Tallowin::Game
