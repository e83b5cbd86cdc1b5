/*
 * Shows the score when a game ends and leads on in one of two ways. Closing empties the arena and
 * starts afresh, while an earned ad reward takes out only the smallest balls and plays on. Both
 * first run the action that OnPanelOpen took from its arguments, and both reach GameResume,
 * directly or through Revive.
 */
#include "game/boot_and_arena/arena/fail_panel.h"

#include "ads/ad_calls.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/analytics/my_custom_event_mgr.h"

namespace Tallowin::Game {
namespace {

void ReportProcess(const std::string& step) {
    MyCustomEventMgr::S()->VendriEvt_GameProcess(step, PlayerInfoMgr::data()->ScoreCount);
}

}  // namespace

void FailPanel::OnClickClose() {
    // Another click during the closing would end the game that has just begun.
    if (isClosing()) return;
    callBack();
    ReportProcess("start");
    // The order matters: GameResume lifts the game over flag that GameOver sets, and schedules a
    // ball for the hand that GameOver emptied.
    BallMgr::S()->GameOver();
    BallMgr::S()->GameResume();
    GameExtensions::PlayInter("");
    PopupAnimBasePanel::OnClickClose();
}

void FailPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_RestartBtn", m_RestartBtn)("m_ScoreText", m_ScoreText)("m_TitleImg",
                                                                                               m_TitleImg);
}

void FailPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &FailPanel::OnClickClose);
    m_RestartBtn->onClick.Add(this, &FailPanel::OnClickRevive);
}

void FailPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    m_ScoreText->SetText(GameExtensions::GetTmpSprite01Sum(PlayerInfoMgr::data()->ScoreCount));
    // Opened without arguments, the panel shows the score but sets no title and reports nothing.
    if (args.empty()) return;

    callBack = args[0].As<Action>();
    MyCustomEventMgr::S()->VendriEvt_ShowADSence(EnumName(ADSence::Revive), 0);
    GameExtensions::ShowBanner();
    ReportProcess("over");
    ShowTitle(*m_TitleImg, "Yourscoreis_");
}

void FailPanel::OnClose() {
    PopupAnimBasePanel::OnClose();
    GameExtensions::HideBanner();
}

// The arena and the panel stay as they are until OnReviveEarned runs.
void FailPanel::OnClickRevive() {
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Revive), 0);
    ReportProcess("revive");
    CustomExtensions::PlayAd("", {this, &FailPanel::OnReviveEarned});
}

void FailPanel::OnReviveEarned(bool /*clicked*/) {
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::Revive), 0);
    callBack();
    BallMgr::S()->Revive();
    // OnClickClose would not do here, since it calls GameOver and so would empty the revived
    // arena.
    CloseSelfPanel();
}

}  // namespace Tallowin::Game
