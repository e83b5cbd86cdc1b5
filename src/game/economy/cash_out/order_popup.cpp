/*
 * Puts an order's argument list on screen for the popups built on it, and picks the panel that a
 * ready order goes to next. The same list travels from panel to panel, so its positions are a
 * contract: the amount, the type, then a value whose meaning depends on the type or the receiver.
 */
#include "game/economy/cash_out/order_popup.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/define.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/tables/withdraw_tables.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

void OrderPopup::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_TitleImg", m_TitleImg)("m_IconImg", m_IconImg)("m_CountTex", m_CountTex);
}

void OrderPopup::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &OrderPopup::OnClickClose);
}

void OrderPopup::ShowOrder(const std::string& titlePrefix, const Args& order) {
    ShowTitle(*m_TitleImg, titlePrefix);
    const std::string amount = order[0].ToString();
    const CashType type = CashTypeFrom(order[1]);
    if (type != CashType::GameSkin) {
        m_CountTex->SetText(AmountLine(amount));
        return ShowSprite(*this, *m_IconImg, "CashIcon_" + CashTypeName(type));
    }
    // A skin's amount is shown as it came, without `AmountLine`. `order[2]` is read only on this
    // path, so other orders may be two elements long. A game id without a table row leaves the
    // icon as it was.
    m_CountTex->SetText(amount);
    if (const auto* game = TDSkinDiamondWithdrawTable::GetData(order[2].As<int>())) {
        ShowSprite(*this, *m_IconImg, game->skinNormalButton);
    }
}

bool HasAccountOnFile() {
    return !Platform::Preferences::GetString(Define::REALNAME_KEY).empty();
}

void OpenAccountStep(Args order) {
    UIMgr::S()->OpenPanel(HasAccountOnFile() ? UIID::GetOrderPanel : UIID::RealNamePanel, std::move(order));
}

}  // namespace Tallowin::Game
