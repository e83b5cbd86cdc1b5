/*
 * Fills the counters, badges and red points around the arena from the save record and turns
 * presses into panels, rewards or tool use. OnUIInit runs the one-time setup: it registers a
 * handler for each save event, wires the buttons and starts the check-in nudge. OnPanelOpen then
 * chooses which groups the player sees and calls the update methods once by hand, since events
 * only tell of later changes. The handlers take nothing from an event's arguments; they read the
 * save again, so the same method serves both the first fill and later refreshes.
 */
#include "game/economy/hud/gaming_panel.h"

#include "core/time/timer.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/define.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/hud/flying_gift_box.h"
#include "game/economy/hud/wallet_bar.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "platform/text/format.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr float kCheckInNudgeInterval = 6;
constexpr float kPhoneSparkleSeconds = 8;

// Fetches the record on each call, so no handler keeps a reference to it between events.
GameData& Save() {
    return *PlayerInfoMgr::data();
}

// Decides two things that must agree: which panel the cash-out buttons open, and whether the
// wallet bar shows its ladder.
bool IsInWalletGroup() {
    return RewardMgr::S()->GetPaypalRewardAbBase() == ABType::abkeyF;
}

/// A feature with something to collect wears its red point and moves.
void CallAttention(Node& redPoint, Skeleton& icon, bool hasSomething) {
    redPoint.SetActive(hasSomething);
    icon.SetAnimation(hasSomething ? "idle1" : "idle", true);
}

// The number is written even at zero, when the red point that carries it is hidden. With a count
// of 2 the point shows "2" and the icon plays "idle1"; with 0 it falls back to "idle".
void ShowTurnsLeft(Node& redPoint, Skeleton& icon, int count) {
    CallAttention(redPoint, icon, count > 0);
    redPoint.GetComponentInChildren<Text>()->SetText(std::to_string(count));
}

/// The count stands on a badge, which gives way to the mark of an ad when the stock is used up.
void ShowStock(Text& label, Node& adMark, int count) {
    // The label's parent is the badge, so the label must stay its direct child. A stock of 3 shows
    // the badge and hides the ad mark; 0 does the reverse, and the two are never shown together.
    label.SetText(std::to_string(count));
    label.node().parent()->SetActive(count > 0);
    adMark.SetActive(count <= 0);
}

}  // namespace

// The positions are read at the time of the call, so an icon flies to where the target stands now.
Vec3 GamingPanel::GetEffectFlyPos(RewardType type) const {
    if (type == RewardType::Cash) return m_PaypalFlyPos->position();
    if (type == RewardType::Diamond) return m_DiamondFlyPos->position();
    if (type == RewardType::Pic) return m_WalletBar->barPosition();
    return {};
}

void GamingPanel::CheckShowFiyBox() {
    m_FlyBox->CheckShowFiyBox();
}

void GamingPanel::PlayPhoneSpine() {
    m_PhoneSpine->node().SetActive(true);
    m_PhoneSpine->SetAnimation("idle", true);
    // The animation itself loops without end; this timer is what stops the sparkle, by hiding the
    // node after eight seconds.
    Timer::S()->Post2Scale({this, [this](int) { m_PhoneSpine->node().SetActive(false); }}, kPhoneSparkleSeconds);
}

// The key and the arguments are there only to fit the event bus. Their defaults in the header let
// OnPanelOpen call this directly.
void GamingPanel::OnUpdateScoreCount(int, const Args&) {
    m_ScoreCountText->SetText(GameExtensions::GetTmpSprite01Sum(Save().ScoreCount));
}

void GamingPanel::UpdateAnyOrSuckView(int, const Args&) {
    ShowStock(*m_UseAnyCountTex, *m_UseAnyAdObj, Save().UseAnyBallCount);
    ShowStock(*m_UseSuckCountTex, *m_UseSuckAdObj, Save().UseSuckBallCount);
}

void GamingPanel::UpdateTurnIconView(int, const Args&) {
    ShowTurnsLeft(*m_TurnRedPoit, *m_TurnSpine, Save().UseTurnCount);
}

void GamingPanel::UpdateGiftBoxIconView(int, const Args&) {
    ShowTurnsLeft(*m_GiftBoxRedPoit, *m_GiftBoxSpine, Save().TreasureBoxCount);
}

// Runs when the ad count changes, because the bar measures its progress in ads.
void GamingPanel::UpdatePicpayView(int, const Args&) {
    m_WalletBar->UpdateView();
}

// Each string is the key by which a field is filled, so renaming a member must leave its string in
// step with the scene data.
void GamingPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_Top", m_Top)("m_Left", m_Left)("m_Bottom", m_Bottom)("m_Tools", m_Tools)("m_GameArea", m_GameArea);
    fields("m_ScoreCountText", m_ScoreCountText)("m_ScoreImg", m_ScoreImg)("m_SettingBtn", m_SettingBtn);
    fields("m_PaypalBtn", m_PaypalBtn)("m_PaypalTex", m_PaypalTex)("m_PaypalFlyPos", m_PaypalFlyPos);
    fields("m_DiamondBtn", m_DiamondBtn)("m_DiamondTex", m_DiamondTex)("m_DiamondFlyPos", m_DiamondFlyPos);
    fields("m_ScrapBtn", m_ScrapBtn)("m_ScrapTex", m_ScrapTex)("m_PhoneSpine", m_PhoneSpine);
    fields("m_PrizeBtn", m_PrizeBtn)("m_DailyCheckInPoit", m_DailyCheckInPoit)("m_GouSpine", m_GouSpine);
    fields("m_WheelBtn", m_WheelBtn)("m_TurnRedPoit", m_TurnRedPoit)("m_TurnSpine", m_TurnSpine);
    fields("m_GiftBoxBtn", m_GiftBoxBtn)("m_GiftBoxRedPoit", m_GiftBoxRedPoit)("m_GiftBoxSpine", m_GiftBoxSpine);
    fields("m_TaskBtn", m_TaskBtn)("m_TaskRedPoit", m_TaskRedPoit)("m_TaskSpine", m_TaskSpine);
    fields("m_AnyBallBtn", m_AnyBallBtn)("m_UseAnyCountTex", m_UseAnyCountTex)("m_UseAnyAdObj", m_UseAnyAdObj);
    fields("m_SuckBallBtn", m_SuckBallBtn)("m_UseSuckCountTex", m_UseSuckCountTex)("m_UseSuckAdObj", m_UseSuckAdObj);
    fields("m_BtnFlyBox", m_BtnFlyBox)("m_FlyBox", m_FlyBox)("m_PicpayBtn", m_PicpayBtn)("m_WalletBar", m_WalletBar);
}

void GamingPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    ListenToSave();
    WireButtons();
    // Must be set before the timer starts, since each nudge hands this action to the skeleton to
    // return it to its resting loop.
    m_AfterNudge = {this, [this] { m_GouSpine->SetAnimation("normal", true); }};
    // Runs on real time, unlike the scaled timer of the phone's sparkle, and repeats for as long
    // as the panel lives.
    Timer::S()->Post2Really({this, &GamingPanel::NudgeCheckIn}, kCheckInNudgeInterval, -1);
}

void GamingPanel::OnPanelOpen(const Args&) {
    const bool hasEconomy = GameplayMgr::S()->usertype() == UserType::InOrganic;
    // The wallet button stays for every player; outside the wallet group its bar only names the wallet.
    for (Node* group : {m_Top.Get(), m_Bottom.Get(), &m_BtnFlyBox->node()}) group->SetActive(hasEconomy);
    // Alone at the bottom, the tools move to the middle.
    if (!hasEconomy) m_Tools->SetAnchoredPosition({0, m_Tools->anchoredPosition().y});
    // Needs both the economy and the remote switch, so the configuration can hide the check-in
    // button but cannot show it to an organic player.
    m_PrizeBtn->node().SetActive(hasEconomy && GamingRewardRemoteConfMgr::S()->GetDailyCheckInIsOpen());
    // Lit on every opening and put out by OnCheckInCountUpdate.
    m_DailyCheckInPoit->SetActive(true);
    ShowLettering(*this, *m_ScoreImg, "score_");

    // From here on the views are filled from the save, whatever was shown before. Hidden groups
    // are filled too, which keeps the code free of a second branch for organic players.
    OnUpdateScoreCount();
    UpdateCashView();
    UpdateDiamondView();
    UpdatePhoneView();
    UpdateAnyOrSuckView();
    UpdateTurnIconView();
    UpdateGiftBoxIconView();
    // Later changes come as events that carry the answer themselves, but on opening the task data
    // has to be asked.
    UpdateTaskView(Save().taskData.IsHaveFinish());
    m_WalletBar->Show(IsInWalletGroup() && hasEconomy);
}

void GamingPanel::ListenToSave() {
    // Adapts a handler without parameters to the signature of the event bus. The handler is copied
    // into the registered closure, because this helper is gone once ListenToSave returns.
    const auto on = [this](EventID event, auto handler) {
        RegisterEvent(event, {this, [handler](int, const Args&) { handler(); }});
    };
    RegisterEvent(EventID::OnScoreCountChange, {this, &GamingPanel::OnUpdateScoreCount});
    RegisterEvent(EventID::OnAnyOrSuckCountUpdate, {this, &GamingPanel::UpdateAnyOrSuckView});
    RegisterEvent(EventID::OnUseTurnCountUpdate, {this, &GamingPanel::UpdateTurnIconView});
    RegisterEvent(EventID::OnUseTreasureBoxCountUpdate, {this, &GamingPanel::UpdateGiftBoxIconView});
    RegisterEvent(EventID::OnADCountUpdate, {this, &GamingPanel::UpdatePicpayView});
    on(EventID::OnPhoneScrapCountUpdate, [this] { UpdatePhoneView(); });
    on(EventID::OnDiamondCountUpdate, [this] { UpdateDiamondView(); });
    on(EventID::OnTaskFinishEvent, [this] { UpdateTaskView(true); });
    on(EventID::OnTaskAddLevel, [this] { UpdateTaskView(false); });
    on(EventID::OnCheckInCountUpdate, [this] { m_DailyCheckInPoit->SetActive(false); });
    // A change in cash may lift the balance to the height that the gift box waits for, so the box
    // is asked again each time.
    on(EventID::OnPaypalCountUpdate, [this] {
        UpdateCashView();
        CheckShowFiyBox();
    });
}

void GamingPanel::WireButtons() {
    // The panel's id is captured by value, as the closure outlives this call. Buttons that need a
    // check or a choice first are wired to methods of their own below.
    const auto opens = [this](Button& button, UIID panel) {
        button.onClick.Add(this, [panel] { UIMgr::S()->OpenPanel(panel); });
    };
    opens(*m_ScrapBtn, UIID::PhonePanel);
    opens(*m_TaskBtn, UIID::TaskPanel);
    opens(*m_SettingBtn, UIID::SettingPanel);
    opens(*m_WheelBtn, UIID::TurntablePanel);
    opens(*m_DiamondBtn, UIID::MobDiamondWithdrawPanel);
    opens(*m_PrizeBtn, UIID::DailyCheckInPanel);
    m_PaypalBtn->onClick.Add(this, &GamingPanel::OpenCashOut);
    m_PicpayBtn->onClick.Add(this, &GamingPanel::OpenCashOut);
    m_GiftBoxBtn->onClick.Add(this, &GamingPanel::OpenTreasureBox);
    m_AnyBallBtn->onClick.Add(this, &GamingPanel::UseAnyBall);
    m_SuckBallBtn->onClick.Add(this, &GamingPanel::UseSuckBall);
    // The flight is ended before the reward opens, so the box does not go on crossing the screen
    // behind it.
    m_BtnFlyBox->onClick.Add(this, [this] {
        m_FlyBox->Catch();
        RewardMgr::S()->ShowFlyReward();
    });
}

void GamingPanel::OpenTreasureBox() {
    // An empty stock gives a message instead of the panel. The button stays usable at zero, so
    // this check is what keeps the panel shut.
    if (Save().TreasureBoxCount <= 0) return ShowToast("float_show_msg_03");
    UIMgr::S()->OpenPanel(UIID::TreasureBoxPanel);
}

// Serves both the cash button and the wallet button, which therefore lead to the same place for
// any one player.
void GamingPanel::OpenCashOut() {
    UIMgr::S()->OpenPanel(IsInWalletGroup() ? UIID::TaskWithDrawPanel : UIID::PaypalPanel);
}

void GamingPanel::UpdateCashView() {
    m_PaypalTex->SetText(PlayerInfoMgr::GetShowCash());
}

void GamingPanel::UpdateDiamondView() {
    m_DiamondTex->SetText(std::to_string(Save().DiamondCount));
}

void GamingPanel::UpdatePhoneView() {
    m_ScrapTex->SetText(Platform::Format("{0}/{1}", Save().progressPhone, Define::DEFAULT_PICTURE_NUM));
}

void GamingPanel::UpdateTaskView(bool hasClaim) {
    CallAttention(*m_TaskRedPoit, *m_TaskSpine, hasClaim);
}

// Plays "idle" once, without looping, and then m_AfterNudge sets "normal" going until the next
// tick.
void GamingPanel::NudgeCheckIn(int) {
    m_GouSpine->SetAnimation("idle", false, m_AfterNudge);
}

}  // namespace Tallowin::Game
