/*
 * Runs the wheel that stands between a payable step and its withdrawal. A spin starts only when
 * none is running and the player has a lucky wheel turn left; its end closes this panel and opens
 * `PopTaskDrawPanel`, where the withdrawal is asked for. `m_IsInSpin` blocks both the spin and the
 * close button in between. The weights put everything on the segment with index 1.
 */
#include "game/economy/wallet/task_draw_turntable_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/features/wheel/prize_wheel.h"
#include "game/uiid.h"
#include "services/analytics/data_analysis_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

/// The weights of the segments.
constexpr std::array<int, PrizeWheel::kSegments> m_RATIO{0, 100, 0, 0, 0, 0};

}  // namespace

void TaskDrawTurntablePanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_SpinBtn", m_SpinBtn)("m_Wheel", m_Wheel);
}

void TaskDrawTurntablePanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_SpinBtn->onClick.Add(this, &TaskDrawTurntablePanel::OnClickSpin);
    m_BtnClose->onClick.Add(this, [this] {
        // Closing in mid-spin would take the panel away before `OnSpinShown` leads on to the
        // popup.
        if (!m_IsInSpin) OnClickClose();
    });
}

void TaskDrawTurntablePanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    // Apart from this, only the end of a spin clears the flag, so a spin that was cut short would
    // leave both buttons dead.
    m_IsInSpin = false;
    GameExtensions::ShowBanner();
}

void TaskDrawTurntablePanel::OnClose() {
    GameExtensions::HideBanner();
    PopupAnimBasePanel::OnClose();
}

void TaskDrawTurntablePanel::OnClickSpin() {
    if (m_IsInSpin) return;
    if (PlayerInfoMgr::data()->UseTurnCount <= 0) return ShowToast("float_show_msg_14");
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Jackpot), 0);
    m_IsInSpin = true;
    m_Wheel->SpinTo(PrizeWheel::PickByWeight(m_RATIO), {this, &TaskDrawTurntablePanel::OnSpinShown});
}

void TaskDrawTurntablePanel::OnSpinShown() {
    m_IsInSpin = false;
    CloseSelfPanel();
    UIMgr::S()->OpenPanel(UIID::PopTaskDrawPanel);
    DataAnalysisMgr::S()->CustomEvent("WithDrawJackpot");
}

}  // namespace Tallowin::Game
