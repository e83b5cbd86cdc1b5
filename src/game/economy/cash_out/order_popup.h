#pragma once

#include "game/economy/cash_out/cash_type.h"
#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// What the popups of an order share: a lettered title over the order's icon and amount.
class OrderPopup : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;

    /// `order` is [amount, `CashType`], and for a skin also the id of its game.
    void ShowOrder(const std::string& titlePrefix, const Args& order);

private:
    Ref<Button> m_BtnClose;
    Ref<Image> m_TitleImg;
    Ref<Image> m_IconImg;
    Ref<Text> m_CountTex;
};

/// Whether the preferences hold an account for orders. The game itself never stores one.
bool HasAccountOnFile();
/// Takes an order that needs no ads to the account form, or past it when there is an account.
void OpenAccountStep(Args order);

}  // namespace Tallowin::Game
