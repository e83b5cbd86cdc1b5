/*
 * Trades an ad for a spin: a click plays the ad, its callback draws a segment and starts the
 * wheel, and the end of the turn pays. `m_IsInSpin` is up from the draw to the payment, and
 * whichever call of `EndSpin` takes it down pays, be it from the wheel or from closing the panel.
 * `m_Segment` carries the draw from one to the other.
 */
#include "game/economy/features/wheel/turntable_panel.h"

#include <utility>

#include "ads/ad_calls.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/rewards/reward_mgr.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {

void TurntablePanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_SpinBtn", m_SpinBtn)("m_Wheel", m_Wheel);
    fields("m_CountTex", m_CountTex)("m_TitleImg", m_TitleImg);
}

void TurntablePanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &TurntablePanel::OnClickClose);
    m_SpinBtn->onClick.Add(this, &TurntablePanel::OnClickSpin);
}

void TurntablePanel::OnOpen() {
    PopupAnimBasePanel::OnOpen();
    OpenMaskBelow();
    MyCustomEventMgr::S()->VendriEvt_ShowADSence(EnumName(ADSence::Jackpot), 0);
    ShowSpinsLeft("TurntablePanel_desc02");
    GameExtensions::ShowBanner();
    ShowTitle(*m_TitleImg, "LuckyJackpot_");
}

void TurntablePanel::OnClose() {
    // Closing in mid-turn still pays. Should the wheel's callback come later, it finds the flag
    // down and pays nothing.
    EndSpin();
    GameExtensions::HideBanner();
}

void TurntablePanel::OnClickSpin() {
    if (m_IsInSpin) return;
    if (PlayerInfoMgr::data()->UseTurnCount <= 0) {
        return ShowToast("float_show_msg_14");
    }
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Jackpot), 0);
    CustomExtensions::PlayAd("TapTurntable", {this, [this](bool) { Spin(); }});
}

void TurntablePanel::Spin() {
    // Raises the flag and tests its old value in one step, so a second ad callback during a spin
    // draws nothing.
    if (std::exchange(m_IsInSpin, true)) return;
    GameData& data = *PlayerInfoMgr::data();
    if (TaskRecorder* task = data.taskData.GetRecorder(TaskId::kSpinWheel)) task->AddCount(1);
    // The weights add up to 100, so they read as percentages. Segments 3 and 4 weigh 0 and are not
    // drawn.
    m_Segment = PrizeWheel::PickByWeight(m_RATIO);
    m_Wheel->SpinTo(m_Segment, {this, &TurntablePanel::EndSpin});
    RewardMgr::S()->EarnTurntableAward(m_Segment);
    data.SubUseTurnCount();
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::Jackpot), 0);
    // Comes after `SubUseTurnCount`, so that the line counts this spin as spent.
    ShowSpinsLeft("TurntablePanel_Left");
    SendEvent(EventID::OnTaskDrawTurn);
}

void TurntablePanel::EndSpin() {
    if (std::exchange(m_IsInSpin, false)) RewardMgr::S()->TurntableAward(m_Segment);
}

void TurntablePanel::ShowSpinsLeft(const char* key) {
    m_CountTex->SetText(TDLanguageTable::GetFormat(key, PlayerInfoMgr::data()->UseTurnCount));
}

}  // namespace Tallowin::Game
