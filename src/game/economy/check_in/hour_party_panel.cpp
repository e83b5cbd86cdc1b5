/*
 * Works out what is left of the day that began at the saved start time, and runs a popup whose
 * countdown leads to the cash-out screen. The two countdowns are separate: the function compares
 * the clock with the saved time, while the popup counts from its own opening. A repeating timer
 * drives the popup; it is restarted at each opening and cancelled when the popup is told to close.
 */
#include "game/economy/check_in/hour_party_panel.h"

#include <algorithm>

#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/uiid.h"
#include "platform/time/clock.h"
#include "resources/language/date_format_helper.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr int kPartySeconds = 24 * 60 * 60;

}  // namespace

int HourPartySecondsLeft() {
    const auto start = Platform::DateTime::Parse(PlayerInfoMgr::data()->HourPartyTime);
    // A start time that cannot be read counts as a day that is over.
    if (!start) return 0;
    const double left = (start->AddSeconds(kPartySeconds) - Platform::Clock::Now()).totalSeconds();
    // 90000 seconds after the start, -3600 becomes 0. The upper bound is for a start that lies in
    // the future, as after the clock was set back: it gives one full day and no more.
    return static_cast<int>(std::clamp<double>(left, 0, kPartySeconds));
}

void HourPartyPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_OKBtn", m_OKBtn)("m_TitleImg", m_TitleImg)("m_TimeTex", m_TimeTex);
}

void HourPartyPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &HourPartyPanel::OnClickClose);
    m_OKBtn->onClick.Add(this, &HourPartyPanel::OnClickOK);
}

void HourPartyPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    ShowTitle(*m_TitleImg, "Happynewyear_");
    OpenMaskBelow();
    ShowTimeLeft(0);
    // Opened again while it is still up, the popup would otherwise have two timers writing
    // different times into the same text.
    Timer::Cancel(m_TimerID);
    m_TimerID = Timer::S()->Post2Really({this, &HourPartyPanel::ShowTimeLeft}, 1, -1);
}

void HourPartyPanel::OnClickClose() {
    Timer::Cancel(m_TimerID);
    PopupAnimBasePanel::OnClickClose();
}

void HourPartyPanel::OnClose() {
    PopupAnimBasePanel::OnClose();
    GameExtensions::HideBanner();
}

void HourPartyPanel::ShowTimeLeft(int secondsGone) {
    m_TimeTex->SetText(DateFormatHelper::FormatTime(std::max(kPartySeconds - secondsGone, 0), true));
}

void HourPartyPanel::OnClickOK() {
    UIMgr::S()->OpenPanel(UIID::PaypalPanel);
    OnClickClose();
}

}  // namespace Tallowin::Game
