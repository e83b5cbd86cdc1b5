/*
 * Fills one row of the ranking from a rank and its entrant's data. Bind ties the scene's objects
 * to the fields, OnCreate relies on them to hook up the buttons, and Init then shows either a
 * medal with the reward box or the rank as a number. Init sets each of these switches both ways,
 * so nothing of an earlier filling shows through.
 */
#include "game/economy/prize_cup/user_rank_base.h"

#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/prize_cup/long_press_button.h"
#include "game/economy/prize_cup/prize_cup_mgr.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {

void UserRankBase::Init(int rank, const PrizeCupData& entry) {
    // With three medals, ranks 1 to 3 take sprites 0 to 2, while ranks 0 and 4 fall outside and
    // show their number.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(m_Medals);
    if (hasMedal) m_RankImage->SetSprite(m_Medals[rank - 1]);
    m_RankImage->node().SetActive(hasMedal);
    m_RewardBoxRoot->SetActive(hasMedal);
    m_RankText->node().SetActive(!hasMedal);
    m_RankText->SetText(std::to_string(rank));
    m_UserNameText->SetText(entry.isPlayer() ? TDLanguageTable::Get("PrizeCup_You") : entry.userName);
    m_RankProgressText->SetText(std::to_string(entry.prizeCupCount));
}

void UserRankBase::Bind(Fields& fields) {
    fields("m_RankImage", m_RankImage)("m_Medals", m_Medals)("m_RankText", m_RankText);
    fields("m_UserNameText", m_UserNameText)("m_RankProgressText", m_RankProgressText);
    fields("m_RewardBoxRoot", m_RewardBoxRoot)("m_CollectRewardBtn", m_CollectRewardBtn);
    fields("m_GetRewardButton", m_GetRewardButton);
}

void UserRankBase::OnCreate() {
    m_CollectRewardBtn->onLongPress.Add(this, [] { ShowToast("TipsMessage"); });
    // Rows without this button pass through here too, hence the null test.
    if (m_GetRewardButton) m_GetRewardButton->onClick.Add(this, [] { PrizeCupMgr::S()->GetPrizeCupReward(); });
}

}  // namespace Tallowin::Game
