/*
 * Shows one task's progress and pays its reward after an ad. `SetItem` ties the item to a panel, a
 * table row and a save recorder, and the button handlers work on those, so it must run before any
 * tap.
 */
#include "game/economy/features/tasks/task_item.h"

#include <algorithm>

#include "ads/ad_calls.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/popup_anim_base_panel.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/economy/tables/task_table.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr int kMostShownLevels = 5;

}  // namespace

void TaskItem::SetItem(PopupAnimBasePanel& panel, const TDTask& conf) {
    m_Panel = &panel;
    // The row and the recorder are held by plain pointers and used again in `Claim`, so both must
    // outlive that use.
    m_Td = &conf;
    m_Data = PlayerInfoMgr::data()->taskData.GetRecorder(conf.id);
    // The level passes the last one when a task is finished, so it is held to a valid index. At
    // level 3 of a three-level task, the smallest of 3, 4 and 2 is 2, and the last level stays on
    // show. The outer bound lifts the -1 of a row without levels to 0.
    m_Level = std::max(0, std::min({m_Data->level, kMostShownLevels - 1, conf.levelCount() - 1}));

    const int target = conf.GetAchieveCount(m_Level);
    m_RewardCount->SetText(std::to_string(conf.GetRewardCount(m_Level)));
    m_TitleText->SetText(TDLanguageTable::GetFormat(conf.title, target));
    m_SliderImg->SetFillAmount(static_cast<float>(m_Data->count) / static_cast<float>(target));
    m_SliderTex->SetText(Platform::Format("{0}/{1}", m_Data->count, target));

    UpdateBtnView(m_Data->canClaim());
    // Comes after `UpdateBtnView`, which hides the finished button on each call.
    if (m_Data->isComplete()) {
        m_GoGameBtn->node().SetActive(false);
        m_GetedBtn->node().SetActive(true);
    }
}

void TaskItem::UpdateBtnView(bool isGetShow) {
    m_GetBtn->node().SetActive(isGetShow);
    m_GoGameBtn->node().SetActive(!isGetShow);
    m_GetedBtn->node().SetActive(false);
}

void TaskItem::Bind(Fields& fields) {
    fields("m_RewardCount", m_RewardCount)("m_TitleText", m_TitleText);
    fields("m_SliderTex", m_SliderTex)("m_SliderImg", m_SliderImg);
    fields("m_GetBtn", m_GetBtn)("m_GetedBtn", m_GetedBtn)("m_GoGameBtn", m_GoGameBtn);
}

void TaskItem::OnCreate() {
    m_GetBtn->onClick.Add(this, &TaskItem::OnClickGet);
    m_GoGameBtn->onClick.Add(this, [this] { m_Panel->OnClickClose(); });
}

void TaskItem::OnClickGet() {
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Task), 0);
    CustomExtensions::PlayAd("", {this, [this](bool) { Claim(); }});
}

void TaskItem::Claim() {
    // The ad ends some time after the tap, and by then the panel may be closed or the level no
    // longer claimable. In either case nothing is paid.
    if (!m_Panel->hasOpen() || !m_Data->canClaim()) return;
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::Task), 0);
    // Read before `AddLevel`, which would otherwise make this the next level's reward.
    const int diamonds = m_Td->GetRewardCount(m_Data->level);
    RewardMgr::S()->ShowPopRewardPanel(RewardType::Diamond, std::to_string(diamonds), "Task");
    m_Data->AddLevel(1);
    m_Panel->CloseSelfPanel();
}

}  // namespace Tallowin::Game
