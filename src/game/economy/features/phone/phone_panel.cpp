/*
 * Runs the phone puzzle on top of the save record, which holds the uncovered pieces, the count of
 * gains and the list of pieces still to be given. A tap on the gain button leads to `DrawPiece`,
 * either at once or from the ad's callback. `DrawPiece` picks a number, records it, and then has
 * the cover and the bar redraw themselves from the record. Piece numbers double as positions in
 * `m_PhoneList`, so the covers must be created in order before the panel first opens.
 */
#include "game/economy/features/phone/phone_panel.h"

#include "ads/ad_calls.h"
#include "core/scene/transform_extensions.h"
#include "core/util/random_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/define.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/features/phone/phone_piece.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "resources/audio/audio_mgr.h"
#include "resources/language/language_table.h"
#include "ui/panels/built_in/float_message.h"

namespace Tallowin::Game {
namespace {

constexpr int kPieces = Define::DEFAULT_PICTURE_NUM;
/// So many gains give a new piece each. After them any piece may come again.
constexpr int kSureGains = 10;
// Counts 0 to 10 are free, which makes eleven gains without an ad. The eleventh is already a
// random draw, since the sure ones end at count 9.
constexpr int kFreeGains = 11;

int PickPiece(GameData& data) {
    // While sure gains last, the draw is over positions in the list of remaining pieces, not over
    // piece numbers. With {4, 9, 20} and position 1 the piece is 9, and position 1 is what gets
    // removed. The piece has to be read before the removal. An empty list falls back to the full
    // range.
    const int left = static_cast<int>(data.PhoneTenTiemsList.size());
    if (data.ClickPhoneCount >= kSureGains || left == 0) return RandomHelper::Range(0, kPieces);
    const int position = RandomHelper::Range(0, left);
    const int piece = data.PhoneTenTiemsList[position];
    data.SubPhoneTenTiemsList(position);
    return piece;
}

}  // namespace

void PhonePanel::ShowProgress(Image& bar, Text& label) {
    const int uncovered = PlayerInfoMgr::data()->progressPhone;
    // Both numbers are integers, so without the cast an unfinished picture would show an empty
    // bar.
    bar.SetFillAmount(static_cast<float>(uncovered) / kPieces);
    label.SetText(Platform::Format("{0}/{1}", uncovered, kPieces));
}

void PhonePanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_GainBtn", m_GainBtn)("m_RedeemBtn", m_RedeemBtn)("m_AdTip", m_AdTip);
    fields("m_TransBack", m_TransBack)("m_TransFront", m_TransFront)("m_PieceTemplate", m_PieceTemplate);
    fields("m_ProgressImg", m_ProgressImg)("m_ProgressTex", m_ProgressTex);
}

void PhonePanel::OnUIInit() {
    m_BtnClose->onClick.Add(this, &PhonePanel::OnClickClose);
    m_GainBtn->onClick.Add(this, &PhonePanel::OnClickGain);
    m_RedeemBtn->onClick.Add(this, &PhonePanel::OnClickRedeem);
    CreatePieces();
}

void PhonePanel::OnOpen() {
    ShowProgress(*m_ProgressImg, *m_ProgressTex);
    for (int i = 0; i < kPieces; ++i) m_PhoneList[i]->Init(i);
    MyCustomEventMgr::S()->VendriEvt_ShowADSence(EnumName(ADSence::RewardPhone), 0);
    UpdateAdTip();
}

void PhonePanel::CreatePieces() {
    for (int i = 0; i < kPieces; ++i) {
        // The first `kPerSide` pieces go on the back: 17 is the last there, and 18 the first on
        // the front.
        Node& piece = m_PieceTemplate->Instantiate(i < PhonePiece::kPerSide ? m_TransBack : m_TransFront);
        piece.SetName("Piece" + std::to_string(i));
        piece.SetActive(true);
        CustomExtensions::ResetTrans(piece, 1);
        m_PhoneList.emplace_back(piece.GetComponent<PhonePiece>());
    }
}

void PhonePanel::OnClickGain() {
    GameData& data = *PlayerInfoMgr::data();
    if (data.ClickPhoneCount < kFreeGains) {
        DrawPiece();
    } else {
        MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::RewardPhone), 1);
        CustomExtensions::PlayAd("GainPicture", {this, &PhonePanel::OnAdWatched});
    }
    // Counted after the free draw, because `PickPiece` must see the count as it was before this
    // tap.
    data.AddPhoneCount();
    UpdateAdTip();
}

void PhonePanel::OnAdWatched(bool) {
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::RewardPhone), 1);
    DrawPiece();
}

void PhonePanel::DrawPiece() {
    GameData& data = *PlayerInfoMgr::data();
    const int piece = PickPiece(data);
    // Recorded first, since the cover and the bar below both read the save record. Drawn the other
    // way round, the cover would still be on.
    data.AddProgressPhone(piece);
    m_PhoneList[piece]->ShowDrawn();
    ShowProgress(*m_ProgressImg, *m_ProgressTex);
    AudioMgr::S()->PlaySound("PhonePieceSou");
    // Pieces count from 0, but the player sees them from 1, as on the covers.
    FloatMessage::S()->ShowMsg(TDLanguageTable::GetFormat("PhonePanel_cs1", piece + 1));
    MyCustomEventMgr::S()->VendriEvt_GetReward("realiPhone", 1, static_cast<float>(data.progressPhone), "gain");
}

void PhonePanel::UpdateAdTip() {
    m_AdTip->SetActive(PlayerInfoMgr::data()->ClickPhoneCount >= kSureGains);
}

void PhonePanel::OnClickRedeem() {
    const bool isComplete = PlayerInfoMgr::data()->progressPhone >= kPieces;
    ShowToast(isComplete ? "PhonePanel_cs2" : "PhonePanel_cs3");
}

void PhonePanel::OnClickClose() {
    CloseSelfPanel();
    if (RandomHelper::Range(0, 101) < GamingRewardRemoteConfMgr::S()->GetInterADPro()) return;
    CustomExtensions::PlayAd("FromPhoneBackToMain", nullptr, kInterInterface, kInterPlacement);
}

}  // namespace Tallowin::Game
