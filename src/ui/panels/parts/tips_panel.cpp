#include "ui/panels/parts/tips_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "ui/panels/abstract_anim_panel.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void TipsPanel::Bind(Fields& fields) {
    fields("m_Panel", m_Panel)("m_CheckOnlyTop", m_CheckOnlyTop)("m_UseAnimHide", m_UseAnimHide);
}

void TipsPanel::OnCreate() {
    TipsBehaviour::OnCreate();
    if (!m_Panel) m_Panel = node().GetComponent<AbstractPanel>();
    if (m_Panel) UIMgr::S()->uiEventSystem()->Register(m_Panel->GetParentPanelID(), {this, &TipsPanel::OnViewEvent});
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, {this, &TipsPanel::OnPanelUpdate});
}

void TipsPanel::OnClickEmptyArea() {
    if (!m_Panel || !m_Panel->hasOpen()) return;
    // A tap that has just changed the panels was meant for something else.
    if (m_PanelEventFrame == Time::frameCount() || m_Panel->lastOpenFrame() >= Time::frameCount()) return;
    if (m_CheckOnlyTop && UIMgr::S()->FindTopPanel() != m_Panel->uiID()) return;

    auto* animated = dynamic_cast<AbstractAnimPanel*>(m_Panel.Get());
    if (m_Listener) {
        m_Listener();
    } else if (m_UseAnimHide && animated) {
        animated->HideSelfWithAnim();
    } else {
        UIMgr::S()->ClosePanel(m_Panel);
    }
}

void TipsPanel::OnViewEvent(int, const Args& payload) {
    if (payload.empty()) return;
    const auto event = payload[0].As<ViewEvent>();
    if (event == ViewEvent::OnPanelOpen || event == ViewEvent::OnPanelClose)
        SetEnabled(event == ViewEvent::OnPanelOpen);
}

void TipsPanel::OnPanelUpdate(int, const Args&) {
    m_PanelEventFrame = Time::frameCount();
}

}  // namespace Dorvi
