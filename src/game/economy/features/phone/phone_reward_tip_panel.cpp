/*
 * Shows how far the phone puzzle has come and offers a way into it. The bar and label are filled
 * by `PhonePanel::ShowProgress`, so both panels read the same record and agree on the numbers. The
 * close button just closes, while the OK button opens the puzzle as well.
 */
#include "game/economy/features/phone/phone_reward_tip_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/define.h"
#include "game/economy/features/phone/phone_panel.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

void PhoneRewardTipPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_OkBtn", m_OkBtn)("m_TitleImg", m_TitleImg)("m_DescTex", m_DescTex);
    fields("m_SliderImg", m_SliderImg)("m_SliderTex", m_SliderTex);
}

void PhoneRewardTipPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &PhoneRewardTipPanel::OnClickClose);
    m_OkBtn->onClick.Add(this, &PhoneRewardTipPanel::OnClickOk);
}

void PhoneRewardTipPanel::OnOpen() {
    PopupAnimBasePanel::OnOpen();
    OpenMaskBelow();
    ShowTitle(*m_TitleImg, "WinRealIphone13Pro_");
    m_DescTex->SetText(TDLanguageTable::GetFormat("PhoneRewardTipPanel_cs01", Define::DEFAULT_PICTURE_NUM));
    PhonePanel::ShowProgress(*m_SliderImg, *m_SliderTex);
}

void PhoneRewardTipPanel::OnClickOk() {
    // The puzzle is opened before this popup starts to close, so the request does not depend on
    // anything the closing does.
    UIMgr::S()->OpenPanel(UIID::PhonePanel);
    OnClickClose();
}

}  // namespace Tallowin::Game
