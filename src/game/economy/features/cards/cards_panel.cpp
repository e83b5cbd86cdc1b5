/*
 * Deals the flip cards when the popup opens and keeps the table until closing begins. Opening
 * draws the progress bar, hides the close button behind a timer and calls `Deal`, which gives each
 * card a prize and unlocks the taps from the end of the deal animation. `m_IsDealt` links opening
 * and closing: while it is set, another opening leaves the table as it is. `OnClickClose` stops
 * the timers, and `OnClose` lets the cards present what was earned.
 */
#include "game/economy/features/cards/cards_panel.h"

#include "core/time/timer.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/features/cards/card_item.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr float kCloseButtonDelay = 2;

}  // namespace

Skeleton& CardsPanel::CardSpine() const {
    return *m_CardsSpine;
}

void CardsPanel::SetCardBtnIsCanClick(bool iscan) {
    for (CardItem* card : m_CardItemList) card->SetBtnisClick(iscan);
    m_BtnClose->SetInteractable(iscan);
}

void CardsPanel::OnClickClose() {
    m_IsDealt = false;
    // The close button's timer and the cards' own may still be pending, so they are stopped before
    // the base class starts to close; otherwise one could fire into a closing popup.
    Timer::Cancel(TimerId);
    for (CardItem* card : m_CardItemList) card->ClearTimer();
    PopupAnimBasePanel::OnClickClose();
}

void CardsPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_TitleImg", m_TitleImg)("m_BottomTitleTex", m_BottomTitleTex);
    fields("m_SliderImg", m_SliderImg)("m_SliderTex", m_SliderTex);
    fields("m_CardsSpine", m_CardsSpine)("m_CardItemList", m_CardItemList);
}

void CardsPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &CardsPanel::OnClickClose);
}

void CardsPanel::OnOpen() {
    PopupAnimBasePanel::OnOpen();
    RegisterEvent(EventID::OnPaypalCountUpdate, {this, [this](int, const Args&) { ShowProgress(); }});
}

void CardsPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    // A second offer leaves the cards on the table alone: one of them may be turning.
    if (m_IsDealt) return;
    OpenMaskBelow();
    GameExtensions::ShowBanner();
    ShowProgress();
    // Only visibility waits for the timer. Whether the button takes taps is set separately, by
    // `SetCardBtnIsCanClick`.
    m_BtnClose->node().SetActive(false);
    TimerId = Timer::S()->Post2Scale({this, [this](int) { m_BtnClose->node().SetActive(true); }}, kCloseButtonDelay);
    Deal();
    MyCustomEventMgr::S()->VendriEvt_ShowADSence(EnumName(ADSence::Cards), 0);
    ShowTitle(*m_TitleImg, "cards_");
}

void CardsPanel::OnClose() {
    // Cleared here as well, because a close that does not pass through `OnClickClose` must still
    // let the next opening deal.
    m_IsDealt = false;
    for (CardItem* card : m_CardItemList) card->PresentPrize();
    GameExtensions::HideBanner();
}

void CardsPanel::ShowProgress() {
    const GameData& data = *PlayerInfoMgr::data();
    const int target = data.WithdrawTargetCount;
    // The cast keeps the fraction: a balance of 150 against a target of 600 fills 0.25.
    m_SliderImg->SetFillAmount(data.balance() / static_cast<float>(target));
    m_SliderTex->SetText(
        Platform::Format("{0} {1}/{2}", TDLanguageTable::Get("CashMark"), PlayerInfoMgr::GetShowCash(), target));
    m_BottomTitleTex->SetText(TDLanguageTable::GetFormat("CardsPanel_Goal", target));
}

void CardsPanel::Deal() {
    m_IsDealt = true;
    for (CardItem* card : m_CardItemList) card->Init(*this);
    m_CardsSpine->SetAnimation("reorganize", false, {this, [this] { SetCardBtnIsCanClick(true); }});
}

}  // namespace Tallowin::Game
