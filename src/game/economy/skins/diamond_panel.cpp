/*
 * Connects the close button and opens the page's mask.
 */
#include "game/economy/skins/diamond_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"

namespace Tallowin::Game {

void DiamondPanel::Bind(Fields& fields) {
    AbstractAnimPanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose);
}

void DiamondPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &DiamondPanel::CloseSelfPanel);
}

void DiamondPanel::OnPanelHideComplete() {
    // Once the hiding animation is over, the panel also closes itself, so hiding it is enough to
    // end it.
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

}  // namespace Tallowin::Game
