#pragma once

#include "game/economy/cash_out/order_popup.h"

namespace Tallowin::Game {

/// Confirms an order, which is only a record on this computer. Its arguments are those of `ShowOrder`.
class GetOrderPanel final : public OrderPopup {
public:
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    Ref<Button> m_OKBtn;
};

}  // namespace Tallowin::Game
