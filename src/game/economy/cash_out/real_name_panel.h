#pragma once

#include <string>

#include "game/economy/cash_out/order_popup.h"

namespace Engine {
class InputField;
}

namespace Tallowin::Game {

/// The account form before an order's confirmation. It only asks for the same text twice: what is typed is neither
/// stored nor sent. Its arguments are those of `ShowOrder`, and it hands them on.
class RealNamePanel final : public OrderPopup {
public:
    /// As the third argument, has the form confirm the player's `CashOrder`. A check-in's amount comes without it.
    struct ForCashOrder {};

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    void OnClickRedeem();

    Ref<InputField> m_FirstInput;
    Ref<InputField> m_SecondInput;
    Ref<Button> m_RedeemBtn;

    Args m_Order;
    std::string FirstStr;
    std::string SecondStr;
};

}  // namespace Tallowin::Game
