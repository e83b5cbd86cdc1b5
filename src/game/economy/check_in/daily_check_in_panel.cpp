/*
 * Shows the count of watched ads against its target and has each check-in item draw itself by its
 * place in the list. All of it is read once per opening, with no timer or event to follow it, so a
 * change shows at the next one. Redeeming an item closes the popup, which is why nothing is
 * redrawn after it.
 */
#include "game/economy/check_in/daily_check_in_panel.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/check_in/daily_check_in_item.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Tallowin::Game {

void DailyCheckInPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_TitleImg", m_TitleImg)("m_AdTex", m_AdTex)("m_AdSliderImg", m_AdSliderImg);
    fields("m_ItmeList", m_ItmeList)("m_AllDoneObj", m_AllDoneObj);
}

void DailyCheckInPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &DailyCheckInPanel::OnClickClose);
    for (DailyCheckInItem* item : m_ItmeList) item->onRedeemed.Add(this, &DailyCheckInPanel::OnClickClose);
}

void DailyCheckInPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    const int watched = PlayerInfoMgr::data()->DailyWatchADCount;
    const int target = GamingRewardRemoteConfMgr::S()->GetDailyCheckInWatchAdCout();
    m_AdTex->SetText(fmt::format("{}/{}", watched, target));
    // With a target of 0 the division is by 1 instead; the text above still shows the configured
    // number.
    m_AdSliderImg->SetFillAmount(static_cast<float>(watched) / static_cast<float>(std::max(target, 1)));
    ShowTitle(*m_TitleImg, "dailycheckin_");

    for (int i = 0; i < std::ssize(m_ItmeList); ++i) m_ItmeList[i]->Init(i);
    // Has to follow the loop, since `Init` is what switches each item on or off. Asked earlier,
    // the items would answer with their state from the last opening.
    m_AllDoneObj->SetActive(std::ranges::none_of(m_ItmeList, [](auto& item) { return item->node().activeSelf(); }));
    DataAnalysisMgr::S()->CustomEvent("OpenDailyCheckInPanel");
}

void DailyCheckInPanel::OnClose() {
    PopupAnimBasePanel::OnClose();
    GameExtensions::HideBanner();
}

}  // namespace Tallowin::Game
