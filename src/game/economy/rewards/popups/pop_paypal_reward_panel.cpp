/*
 * Runs a cash offer from its opening to the choice that ends it. OnPanelOpen first has CheckAB
 * decide whether an ad is needed and how often the shown amount is paid, then divides the offered
 * amount by that factor and fills the view. The main button leads to ConfirmWholeAmount, directly
 * or through OnAdWatched, and hands the whole amount to RewardMgr. The decline button credits the
 * shown part itself, except in group `abkeyE`. These paths end in OnClickClose, and the isClosing
 * checks keep a late click or ad result from paying again.
 */
#include "game/economy/rewards/popups/pop_paypal_reward_panel.h"

#include "ads/ad_calls.h"
#include "core/time/timer.h"
#include "core/util/helper.h"
#include "core/util/random_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/define.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

/// Seconds before the way around the ad appears.
constexpr float kDeclineDelay = 1.5f;

// In this group nothing is credited without the ad, so the amount is not halved, the main button
// has another label and declining pays nothing.
bool PaysOnlyForAds() {
    return RewardMgr::S()->GetPaypalRewardAbBase() == ABType::abkeyE;
}

/// Empty where the template's title stays.
std::string_view TitleOf(PpRewardType type) {
    switch (type) {
        case PpRewardType::Merge: return "NewCreation_";
        case PpRewardType::ContinuousMerge: return "ComboReward_";
        case PpRewardType::FlyBox: return "SpecialReward_";
        case PpRewardType::Random:
        case PpRewardType::Turn: return "LuckyReward_";
        case PpRewardType::Cards: break;
    }
    return {};
}

}  // namespace

void PopPaypalRewardPanel::GetDoubleRward() {
    // The buttons can still be clicked while the panel closes, and a second click would earn the
    // amount again.
    if (isClosing()) return;
    if (isNeedWatchAD) {
        MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(m_Type), wholeAmount());
        CustomExtensions::PlayAd("", {this, &PopPaypalRewardPanel::OnAdWatched});
    } else {
        // Counts the whole amounts taken without an ad; the ad branch leaves this number alone.
        const int taken = Platform::Preferences::GetInt(Define::RewardNeedWatchAd_KEY);
        Platform::Preferences::SetInt(Define::RewardNeedWatchAd_KEY, taken + 1);
        ConfirmWholeAmount();
    }
}

void PopPaypalRewardPanel::GetReward() {
    if (isClosing()) return;
    // The shown part is credited to the save right here, without the confirmation popup that the
    // whole amount goes through. The balance for the event is read after the credit.
    if (!PaysOnlyForAds()) {
        GameData& save = *PlayerInfoMgr::data();
        save.SetPaypalCount(m_RewardCount);
        MyCustomEventMgr::S()->VendriEvt_GetReward(EnumName(m_Type), m_RewardCount, save.balance(), EnumName(m_Type));
    }
    PlayInterAD();
}

void PopPaypalRewardPanel::PlayInterAD() {
    // The draw runs from 0 to 100 and must exceed the configured number: at 30 the draws 31 to 100
    // play an ad, at 100 none does. Offers that are free of ads skip the interstitial too.
    if (RandomHelper::Range(0, 101) > GamingRewardRemoteConfMgr::S()->GetInterADPro() && isNeedWatchAD) {
        CustomExtensions::PlayAd("PopPaypalRewardPanel", nullptr, kInterInterface, kInterPlacement);
    }
    // The ad has no callback, so the panel closes without waiting for its end.
    OnClickClose();
}

void PopPaypalRewardPanel::OnClickClose() {
    // The timer would otherwise switch on the decline button of a panel that is already closed.
    Timer::Cancel(TimerId);
    if (m_TopIconEffect) m_TopIconEffect->Destroy();
    PopupAnimBasePanel::OnClickClose();
}

void PopPaypalRewardPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_DoubleRewardBtn", m_DoubleRewardBtn)("m_NoDoubleRewardBtn",
                                                                             m_NoDoubleRewardBtn);
    fields("m_RewardCountTex", m_RewardCountTex)("m_DoubleRewardTex", m_DoubleRewardTex);
    fields("m_SliderImg", m_SliderImg)("m_SliderTex", m_SliderTex)("m_BottomTitleTex", m_BottomTitleTex);
    fields("m_TopTitleImage", m_TopTitleImage)("m_Top2048Icon", m_Top2048Icon)("m_CashIcon", m_CashIcon);
    fields("m_AdIconImg", m_AdIconImg)("m_DoubleTag", m_DoubleTag);
}

void PopPaypalRewardPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_DoubleRewardBtn->onClick.Add(this, &PopPaypalRewardPanel::GetDoubleRward);
    m_NoDoubleRewardBtn->onClick.Add(this, &PopPaypalRewardPanel::GetReward);
    m_BtnClose->onClick.Add(this, &PopPaypalRewardPanel::PlayInterAD);
}

void PopPaypalRewardPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    // Has to come before the division below, which needs the isDouble of this offer and not that
    // of the last one.
    CheckAB();
    if (args.size() < 2) return;
    m_Type = args[0].As<PpRewardType>();
    // The amount arrives as text and stands for the whole. An offer of 30 with isDouble 2 shows
    // 15, and wholeAmount gives 30 again; with isDouble 1 both are 30.
    m_RewardCount = Helper::String2Float(args[1].ToString()) / static_cast<float>(isDouble);
    UpdateRewardCountView();
    // The third argument is the ball's level, which just the Merge offer passes and uses.
    CheckViewOfType(m_Type, args.size() > 2 ? args[2].ToString() : "");
}

void PopPaypalRewardPanel::CheckAB() {
    const GameData& save = *PlayerInfoMgr::data();
    const ABType group = RewardMgr::S()->GetPaypalRewardAbBase();
    const AmountParams params = GamingRewardRemoteConfMgr::S()->GetAmountParams(group, save.balance());
    // GetPaypalCount is the number of balance changes so far. With a limit of "3", offers made at
    // 0, 1 and 2 changes are free, and from 3 on an ad is needed.
    isNeedWatchAD = save.GetPaypalCount >= Helper::String2Int(params.noWatchADCount);
    isDouble = isNeedWatchAD && !PaysOnlyForAds() ? 2 : 1;
    m_DoubleRewardTex->SetText(
        TDLanguageTable::Get(PaysOnlyForAds() ? "TaskPanel_desc_03" : "PopPaypalRewardPanel_cs05"));
    m_DoubleTag->SetActive(isDouble > 1);

    // A timer left from an earlier opening must not show the button ahead of this offer's delay.
    Timer::Cancel(TimerId);
    // Without an ad there is nothing to decline, so the second button stays hidden and the main
    // one is the way out.
    if (!isNeedWatchAD) return;
    TimerId =
        Timer::S()->Post2Scale({this, [this](int) { m_NoDoubleRewardBtn->node().SetActive(true); }}, kDeclineDelay);
}

void PopPaypalRewardPanel::UpdateRewardCountView() {
    const GameData& save = *PlayerInfoMgr::data();
    const int target = save.WithdrawTargetCount;
    m_RewardCountTex->SetText(
        TDLanguageTable::GetFormat("PopPaypalRewardPanel_cs01", PlayerInfoMgr::FormatCash(m_RewardCount)));
    // A balance of 50 towards a target of 200 fills a quarter of the bar.
    m_SliderImg->SetFillAmount(save.balance() / static_cast<float>(target));
    m_SliderTex->SetText(
        Platform::Format("{0}{1}/{2}", TDLanguageTable::Get("CashMark"), PlayerInfoMgr::GetShowCash(), target));
    m_BottomTitleTex->SetText(TDLanguageTable::GetFormat("PopPaypalRewardPanel_cs02", target));
    m_BtnClose->node().SetActive(false);
    // CheckAB has already started the timer that shows this button again, but it fires after the
    // delay and so after this line.
    m_NoDoubleRewardBtn->node().SetActive(false);
}

void PopPaypalRewardPanel::CheckViewOfType(PpRewardType type, const std::string& level) {
    // Reads wholeAmount, so m_RewardCount and isDouble must be set by now.
    if (isNeedWatchAD) MyCustomEventMgr::S()->VendriEvt_ShowADSence(EnumName(type), wholeAmount());
    if (const std::string_view title = TitleOf(type); !title.empty()) ShowLettering(*this, *m_TopTitleImage, title);
    m_AdIconImg->SetActive(isNeedWatchAD);

    const bool isNewBall = type == PpRewardType::Merge;
    m_Top2048Icon->SetActive(isNewBall);
    m_CashIcon->SetActive(!isNewBall);
    if (isNewBall) CreatTopIconEffect(Helper::String2Int(level));
}

void PopPaypalRewardPanel::CreatTopIconEffect(int level) {
    // A panel opened again may still hold the last ball's effect, and two would overlap in the
    // icon.
    if (m_TopIconEffect) m_TopIconEffect->Destroy();
    const auto effect =
        std::dynamic_pointer_cast<Template>(LoadPageRes(Platform::Format("VFX_UI_NewCreation_{0}_new", level)));
    // If the cast gives null, the offer goes on without the effect.
    if (effect) m_TopIconEffect = &effect->Instantiate(m_Top2048Icon);
}

void PopPaypalRewardPanel::OnAdWatched(bool) {
    // The panel may have begun to close while the ad ran; then nothing is paid or reported.
    if (isClosing()) return;
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(m_Type), wholeAmount());
    ConfirmWholeAmount();
}

void PopPaypalRewardPanel::ConfirmWholeAmount() {
    // RewardMgr holds the reward from here on, so closing this panel does not lose it. The source
    // for Merge reads "Merge_double", also when the amount was free.
    RewardMgr::S()->ShowPopRewardPanel(RewardType::Cash, Platform::FormatNumber(wholeAmount()),
                                       Platform::Format("{0}_double", EnumName(m_Type)));
    OnClickClose();
}

}  // namespace Tallowin::Game
