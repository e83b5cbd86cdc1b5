/*
 * Turns events of the arena, the wheel and the gift box into reward popups. Cash offers meet in
 * ShowPopPaypalRewardPanel, which checks the player, the cooldown and open panels before it draws
 * an amount. Rewards to be confirmed meet in ShowPopRewardPanel, which keeps them in m_Presented
 * until the popup takes them. An EarnedReward is moved from owner to owner by exchange, which
 * leaves the old place empty, so each is handed on once.
 */
#include "game/economy/rewards/reward_mgr.h"

#include "ads/ad_calls.h"
#include "core/time/timer.h"
#include "core/util/helper.h"
#include "core/util/random_helper.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/hud/wallet_bar.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "resources/audio/audio_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

// Seconds of game time.
constexpr float kCashOfferGap = 3;
constexpr float kCardsGap = 4;
constexpr float kComboDelay = 1;

constexpr int kFirstRewardedLevel = 2;
// Merges one to three of a drop bring no offer.
constexpr int kFirstRewardedCombo = 4;
constexpr int kOffersBeforePhoneTip = 4;
/// Of the draws from 0 to 100, those from this one up fill the gift box with cash.
constexpr int kFlyBoxCashFrom = 50;

/// The wheel's segments that pay.
enum WheelSegment { kCashSegment = 0, kDiamondSegment = 1, kMagnetSegment = 2, kAnyBallSegment = 5 };

/// A number of diamonds from `least` to below `limit`.
struct DiamondRange {
    // The limit is left out: 1000 and 3000 give 1000 to 2999.
    std::string Draw() const { return std::to_string(RandomHelper::Range(least, limit)); }

    int least, limit;
};
constexpr DiamondRange kFlyBoxDiamonds{1000, 3000};
constexpr DiamondRange kWheelDiamonds{20000, 40000};

constexpr char kRewardSound[] = "PopRewardSou";
constexpr char kPhoneTipKey[] = "ShowPhoneRewardTipPanel";
// Also the default for a missing entry, so a new install starts as pending.
constexpr int kPhoneTipPending = -1;
constexpr int kPhoneTipShown = 99;

bool IsOnline() {
    return GameplayMgr::S()->CheckisOnline();
}

bool MayOfferCash() {
    return IsOnline() && GameplayMgr::S()->usertype() == UserType::InOrganic;
}

bool IsOpen(UIID panel) {
    return UIMgr::S()->HasPanelActiveInScene(panel);
}

// Has to run before the reward is credited, since it adds the value to the balance itself: 12 in
// the save and a reward of 5 report a total of 17. Types other than cash and diamonds report a
// total of 0.
void ReportGain(const EarnedReward& reward) {
    if (reward.type == RewardType::Pic) return;
    const GameData& save = *PlayerInfoMgr::data();
    const float value = Helper::String2Float(reward.count);
    float total = 0;
    if (reward.type == RewardType::Cash) total = save.balance() + value;
    if (reward.type == RewardType::Diamond) total = static_cast<float>(save.DiamondCount) + value;
    MyCustomEventMgr::S()->VendriEvt_GetReward(EnumName(reward.type), value, total, reward.source);
}

}  // namespace

void RewardMgr::Init() {
    CustomExtensions::SetAdCommonCallback({this, &RewardMgr::CountWatchedAd});
    EventSystem::S()->Register(EventID::OnScoreCountChange, {this, &RewardMgr::CheckShowCardsRewardPanel});
    // Pays what an earlier run earned but had not credited when it ended.
    EarnedReward::CreditAll();
}

void RewardMgr::ShowLevelUpReward(int level) {
    GameData& save = *PlayerInfoMgr::data();
    if (level < kFirstRewardedLevel || level == save.FirstMergeReward) return;
    ShowPopPaypalRewardPanel(PpRewardType::Merge, {level});
    // Saved even if the offer above was refused, so reaching the same level again does not bring
    // it back.
    save.SetFirstMergeReward(level);
}

void RewardMgr::ShowContinuousMergeReward(int count) {
    // While one combo's offer is waiting, further merges are ignored: merges 4, 5 and 6 within the
    // delay lead to a single offer.
    if (count < kFirstRewardedCombo || BallMgr::S()->isSucking() || isShowMerge) return;
    isShowMerge = true;
    const auto offer = [this](int) {
        isShowMerge = false;
        ShowPopPaypalRewardPanel(PpRewardType::ContinuousMerge);
    };
    Timer::S()->Post2Scale({this, offer}, kComboDelay);
}

void RewardMgr::ShowRandomReward() {
    BallMgr& arena = *BallMgr::S();
    const auto& config = *GamingRewardRemoteConfMgr::S();
    if (arena.isSucking() || PlayerInfoMgr::data()->balance() < config.GetRndomRewardP()) return;
    if (static_cast<float>(arena.DropCount()) < config.GetRandomRewardCount()) return;
    ShowPopPaypalRewardPanel(PpRewardType::Random);
    // The offer resets the count itself when it goes through; this line does so after a refusal
    // too, and the drops are counted anew.
    arena.SetDropCount(0);
}

void RewardMgr::ShowPopPaypalRewardPanel(PpRewardType type, const Args& args) {
    // Checked before anything is drawn, because GetRewardForPaypal uses up a fixed first amount
    // with each call.
    if (!isCanShowPoppal || !MayOfferCash() || IsOpen(UIID::PopPaypalRewardPanel)) return;
    CoolDown(isCanShowPoppal, kCashOfferGap);
    AudioMgr::S()->PlaySoundShoot(kRewardSound);
    BallMgr::S()->SetDropCount(0);

    // PopPaypalRewardPanel reads these by position: type, amount, then the level if there is one.
    Args offer{type, GetRewardForPaypal()};
    if (!args.empty()) offer.emplace_back(args[0].ToString());
    UIMgr::S()->OpenPanel(UIID::PopPaypalRewardPanel, std::move(offer));
    CountTowardsPhoneTip();
}

void RewardMgr::ShowFlyReward() {
    if (!IsOnline()) return;
    // The draws 50 to 100 give cash, 51 of 101, and 0 to 49 give diamonds.
    if (RandomHelper::Range(0, 101) >= kFlyBoxCashFrom) {
        UIMgr::S()->OpenPanel(UIID::PopAdGetRewardPanel, {RewardType::Cash, GetRewardForPaypal()});
    } else {
        UIMgr::S()->OpenPanel(UIID::PopAdGetRewardPanel, {RewardType::Diamond, kFlyBoxDiamonds.Draw()});
    }
}

void RewardMgr::CheckShowCardsRewardPanel(int, const Args&) {
    if (!MayOfferCash() || !isCanChackCards) return;
    if (IsOpen(UIID::CardsPanel) || IsOpen(UIID::PopPaypalRewardPanel) || IsOpen(UIID::PopRewardPanel)) return;
    GameData& save = *PlayerInfoMgr::data();
    const TDBallInfo* ball = TDBallInfoTable::GetData(save.maxLevel);
    // The score must have grown by more than cardsBase since the last cards: from 250 with a base
    // of 100, 350 is not enough and 351 is.
    if (!ball || save.ScoreCount - save.cardRewardBsse <= ball->cardsBase) return;
    CoolDown(isCanChackCards, kCardsGap);
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    // Points beyond the threshold are not carried over to the next cards.
    save.SetCardRewardBsse(save.ScoreCount);
}

void RewardMgr::EarnTurntableAward(int id) {
    if (!IsOnline()) return;
    // A prize that was earned but never presented is credited before a new one takes its place.
    std::exchange(m_WheelPrize, {}).Credit();
    const auto earn = [this](RewardType type, std::string count) {
        m_WheelPrize = EarnedReward::Earn(type, std::move(count), "jackpot");
    };
    // Segments without a line here leave m_WheelPrize empty.
    if (id == kCashSegment) earn(RewardType::Cash, GetRewardForPaypal());
    if (id == kDiamondSegment) earn(RewardType::Diamond, kWheelDiamonds.Draw());
    if (id == kMagnetSegment) earn(RewardType::SuckBall, "1");
    if (id == kAnyBallSegment) earn(RewardType::AnyBall, "1");
}

void RewardMgr::TurntableAward(int id) {
    if (!IsOnline()) return;
    AudioMgr::S()->PlaySoundShoot(kRewardSound);
    // Covers a spin whose start earned nothing, for instance while offline. If the segment does
    // not pay, the prize stays empty and no popup opens.
    if (!m_WheelPrize.isOwed()) EarnTurntableAward(id);
    ShowPopRewardPanel(m_WheelPrize);
}

void RewardMgr::ShowPopRewardPanel(RewardType type, std::string count, std::string source) {
    EarnedReward reward = EarnedReward::Earn(type, std::move(count), std::move(source));
    ShowPopRewardPanel(reward);
}

void RewardMgr::ShowPopRewardPanel(EarnedReward& reward) {
    if (!reward.isOwed()) return;
    // The inner exchange empties the caller's reward, the outer one puts it into m_Presented and
    // credits the one that was waiting. This must precede OpenPanel, as the popup fetches its
    // reward from m_Presented.
    std::exchange(m_Presented, std::exchange(reward, {})).Credit();
    UIMgr::S()->OpenPanel(UIID::PopRewardPanel, {m_Presented.type, m_Presented.count});
    ReportGain(m_Presented);
}

void RewardMgr::InitTaskDrawEvent() {
    if (GetPaypalRewardAbBase() != ABType::abkeyF) return;
    EventSystem::S()->Register(EventID::OnADCountUpdate, {this, &RewardMgr::CheckShowWalletGuide});
}

void RewardMgr::OnTaskDrawCountUpdate(int, const Args&) {
    PlayerInfoMgr::data()->CashWithDrawData.AddAchieveCount();
}

void RewardMgr::CheckShowWalletGuide(int, const Args&) {
    if (WalletBar::IsGuideDue()) WalletBar::ShowGuide({nullptr, "GamingPanel", "bg/Left/PicPaybtn"});
}

void RewardMgr::CountWatchedAd() {
    PlayerInfoMgr::data()->SetIpuCount(1);
    PlayerInfoMgr::data()->AddDailyWatchADCount();
}

void RewardMgr::CountTowardsPhoneTip() {
    if (Platform::Preferences::GetInt(kPhoneTipKey, kPhoneTipPending) != kPhoneTipPending) return;
    // The fourth offer of a run opens the tip. The count is not saved, so three offers before a
    // quit do not help the next run.
    if (++RewardCount < kOffersBeforePhoneTip) return;
    UIMgr::S()->OpenPanel(UIID::PhoneRewardTipPanel);
    Platform::Preferences::SetInt(kPhoneTipKey, kPhoneTipShown);
}

void RewardMgr::CoolDown(bool& isReady, float seconds) {
    isReady = false;
    // The timer keeps a reference to the flag, so pass a member of this object and never a local
    // variable.
    Timer::S()->Post2Scale({this, [&isReady](int) { isReady = true; }}, seconds);
}

}  // namespace Tallowin::Game
