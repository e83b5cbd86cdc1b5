/*
 * Deals a card a random prize, turns it after an ad and presents what was won. `Init` picks the
 * prize and shows the back; a tap plays the ad, whose callback earns the prize and starts the
 * flip; after the flip a timer runs, and then the reward popup opens. The prize is thus earned
 * well before it is presented, and `m_Prize` holds it in between. From the turn until the popup,
 * the panel is told to keep its cards' buttons off.
 */
#include "game/economy/features/cards/card_item.h"

#include <utility>

#include "ads/ad_calls.h"
#include "core/time/timer.h"
#include "core/util/helper.h"
#include "core/util/random_helper.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/features/cards/cards_panel.h"
#include "game/economy/rewards/reward_mgr.h"
#include "resources/audio/audio_mgr.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr int kCashPercent = 50;
constexpr int kLeastDiamonds = 3000;
constexpr int kDiamondsBelow = 6000;
/// How long the turned card is shown before its confirmation opens.
constexpr float kShowSeconds = 1.6f;

}  // namespace

void CardItem::Init(CardsPanel& panel) {
    // Comes first for a card that was turned but whose popup has not opened yet: its prize is
    // presented before the card is dealt a new one.
    PresentPrize();
    UpdateItemView(false);
    // Needed by `SetItemReward`, which looks up the diamond sprite through the panel.
    m_Panel = &panel;
    SetItemReward();
    // Cleared before the button is set, because `SetBtnisClick` passes over an opened card. The
    // button then stays off until it is enabled from outside.
    isOPened = false;
    SetBtnisClick(false);
}

void CardItem::UpdateItemView(bool isOpen) {
    m_OpenedBg->SetActive(isOpen);
    m_CardView->SetActive(isOpen);
    m_LigthPurple->SetActive(!isOpen);
}

void CardItem::SetItemReward() {
    if (RandomHelper::Range(0, 100) < kCashPercent) {
        rewardType = RewardType::Cash;
        rewardCount = RewardMgr::S()->GetRewardForPaypal();
        SpriteHandler::S()->SetImageSprite(*m_IconImg, SpriteHandler::kCashAtlas,
                                           "cashtype_2_" + TDLanguageTable::Get("Title_Img"));
        m_CountTex->SetText(TDLanguageTable::Get("CashMark") + " " + RewardMgr::GetShowCash(rewardCount));
    } else {
        rewardType = RewardType::Diamond;
        rewardCount = std::to_string(RandomHelper::Range(kLeastDiamonds, kDiamondsBelow));
        ShowSprite(*m_Panel, *m_IconImg, "card_diamond");
        m_CountTex->SetText("+" + rewardCount);
    }
}

void CardItem::SetBtnisClick(bool isCan) {
    // An opened card no longer reacts, so enabling the cards after a turn does not make it
    // tappable again.
    if (!isOPened) m_Btn->SetInteractable(isCan);
}

void CardItem::ClickOpenCard() {
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Cards), Helper::String2Float(rewardCount));
    CustomExtensions::PlayAd("", {this, [this](bool) { Turn(); }});
}

void CardItem::ClearTimer() {
    // Forgets the id while cancelling it, so that a second call does not cancel the same id again.
    Timer::Cancel(std::exchange(m_TimerId, kNoTimer));
}

void CardItem::PresentPrize() {
    RewardMgr::S()->ShowPopRewardPanel(m_Prize);
}

void CardItem::Bind(Fields& fields) {
    fields("m_OpenedBg", m_OpenedBg)("m_CardView", m_CardView)("m_LigthPurple", m_LigthPurple);
    fields("m_Btn", m_Btn)("m_IconImg", m_IconImg)("m_CountTex", m_CountTex);
}

void CardItem::OnCreate() {
    m_Btn->onClick.Add(this, &CardItem::ClickOpenCard);
}

void CardItem::Turn() {
    // A further ad callback for a card that is already turned must not earn the prize again.
    if (isOPened) return;
    m_Prize = EarnedReward::Earn(rewardType, rewardCount, "Cards");
    // Has to come before `isOPened` is set: this card must still take the disabling itself, since
    // afterwards `SetBtnisClick` leaves its button alone.
    m_Panel->SetCardBtnIsCanClick(false);
    isOPened = true;
    const auto showFace = [this](std::string_view) { m_CardView->SetActive(true); };
    // The node's name doubles as the name of the card's animation, so the two have to be renamed
    // together.
    m_Panel->CardSpine().SetAnimation(node().name(), false, {this, &CardItem::OnTurned}, {this, showFace});
    AudioMgr::S()->PlaySound("CardFlipSou");
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::Cards), Helper::String2Float(rewardCount));
}

void CardItem::OnTurned() {
    EffectControl::S()->CreatOpenCardsEffect(node());
    m_TimerId = Timer::S()->Post2Scale({this, &CardItem::OnPrizeSeen}, kShowSeconds);
}

void CardItem::OnPrizeSeen(int) {
    PresentPrize();
    UpdateItemView(true);
    m_Panel->SetCardBtnIsCanClick(true);
}

}  // namespace Tallowin::Game
