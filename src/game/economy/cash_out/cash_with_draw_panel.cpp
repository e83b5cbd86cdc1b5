/*
 * Binds the close button and connects it to the panel's own closing, which is all this page reacts
 * to.
 */
#include "game/economy/cash_out/cash_with_draw_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"

namespace Tallowin::Game {

void CashWithDrawPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose);
}

void CashWithDrawPanel::OnUIInit() {
    m_BtnClose->onClick.Add(this, &CashWithDrawPanel::CloseSelfPanel);
}

}  // namespace Tallowin::Game
