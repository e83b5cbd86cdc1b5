/*
 * Passes the prize cup's actions on to the save record, which holds the match, and opens the panel
 * with the arguments that choose its first view. It keeps no state of its own; what it adds is the
 * table of prizes and the message that goes with a win or a consolation.
 */
#include "game/economy/prize_cup/prize_cup_mgr.h"

#include "core/events/event_system.h"
#include "core/util/random_helper.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/uiid.h"
#include "resources/audio/audio_mgr.h"
#include "resources/language/language_table.h"
#include "ui/panels/built_in/float_message.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr std::array kPrizeDiamonds{100'000, 80'000, 80'000};

}  // namespace

void PrizeCupMgr::AddPrizeCup(int count) {
    PlayerInfoMgr::data()->AddPrizeCupCount(count);
    // Follows the new count, so that the ranking is sorted with it.
    PlayerInfoMgr::data()->ResortUsersRankNoChange();
}

void PrizeCupMgr::StartNewPrizeCupMatch() {
    PlayerInfoMgr::data()->StartNewPrizeCup();
}

PrizeCupState PrizeCupMgr::GetPrizeCupState() const {
    return PlayerInfoMgr::data()->GetPrizeCupState();
}

void PrizeCupMgr::GetPrizeCupReward() {
    PlayerInfoMgr::data()->AcquiredPrize();
}

void PrizeCupMgr::GetRewardByUserRank(int rank) {
    // Zero diamonds means no prize, so the amount doubles as the test for a win.
    if (const int diamonds = GetPrizeDiamondCountByRank(rank)) {
        PlayerInfoMgr::data()->SetDiamondCount(diamonds);
        AudioMgr::S()->PlaySound("PopRewardSou");
        FloatMessage::S()->ShowMsg(TDLanguageTable::GetFormat("PrizeCup_Won", diamonds));
    } else {
        const int drawn = RandomHelper::Range(0, static_cast<int>(listStrHasNotPrize.size()));
        ShowToast(listStrHasNotPrize[drawn]);
    }
    // Sent after a win and a consolation alike; an open panel answers it with the countdown.
    EventSystem::S()->Send(EventID::RefreshRankState);
}

int PrizeCupMgr::GetPrizeDiamondCountByRank(int rank) {
    // Ranks 0, 1 and 2 give 100,000, 80,000 and 80,000. Rank 3 and a negative rank give 0.
    return rank >= 0 && rank < std::ssize(kPrizeDiamonds) ? kPrizeDiamonds[rank] : 0;
}

void PrizeCupMgr::ShowPrizeCupPanelWithMatch() {
    PlayerInfoMgr::data()->ResortUserRankCausePanelEnter();
    UIMgr::S()->OpenPanel(UIID::PrizeCupPanel, {true});
}

void PrizeCupMgr::ForcePassMatchProgressShowPrizePanel(bool needShowRankUpdate) {
    UIMgr::S()->OpenPanel(UIID::PrizeCupPanel, {false, needShowRankUpdate});
}

}  // namespace Tallowin::Game
