#pragma once

#include <vector>

#include "game/economy/cash_out/cash_type.h"
#include "ui/panels/abstract_anim_panel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The cash-out screen: the balance, the player's `CashOrder` if there is one, and three amounts to order.
class PaypalPanel final : public AbstractAnimPanel {
public:
    /// Offers the whole balance in place of the tiers, until the panel is next opened.
    void ShowHourPartyView();

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;

private:
    struct TierView {
        void Bind(Fields& fields);

        Ref<Image> background;
        Ref<Text> amount;
        Ref<Button> button;
        Ref<Text> buttonText;
        /// Greys the button, which still answers: with the reason, or with the order that is in the way.
        Ref<Node> dullCover;
    };

    /// An order's way to its target.
    struct ProgressView {
        void Bind(Fields& fields);
        void Show(std::string_view timeLine) const;

        Ref<Image> bar;
        Ref<Text> count;
        Ref<Text> time;
    };

    void Refresh();
    void UpdateCashListView();
    void UpdateOrderView();
    void UpdateHourPartyView();
    void OnClickTier(size_t index);
    void OnClickOrders();
    /// Leads to the order's next step: its progress, or the account form.
    void ShowOrder();

    Ref<Button> m_BtnClose;
    Ref<Button> m_OrderBtn;
    Ref<Text> m_BalanceTex;
    Ref<Text> m_CaptionTex;

    Ref<Node> m_CashListObj;
    std::vector<TierView> m_Tiers;
    /// Stands in the order's place while there is none.
    Ref<Node> m_HintObj;
    Ref<Node> m_OrderObj;
    Ref<Text> m_OrderAmountTex;
    Ref<Text> m_OrderCaptionTex;
    Ref<Node> m_GettingObj;
    ProgressView m_Progress;
    Ref<Button> m_RedeemBtn;

    Ref<Node> m_HourPartyObj;
    Ref<Text> m_HourAmountTex;
    ProgressView m_HourProgress;
    Ref<Button> m_HourBtn;

    CashType m_CashType = CashType::Picpay;
};

}  // namespace Tallowin::Game
