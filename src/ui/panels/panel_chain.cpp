/*
 * Runs a stack of panels in which opening one hides those below and closing the top one shows the
 * next again. Since panels arrive through a callback, each link remembers the latest wish and
 * applies it on arrival.
 */
#include "ui/panels/panel_chain.h"

#include "ui/panels/ui_mgr.h"

namespace Dorvi {

PanelChain::OpenAction::OpenAction(UIKey uiID, AbstractPanel* masterPanel)
    : m_MasterPanelID(masterPanel ? masterPanel->panelID() : 0), m_UIID(uiID) {}

void PanelChain::OpenAction::Show() {
    m_VisibleFlag = true;
    m_IsClosed = false;
    if (m_Panel) return m_Panel->SetCustomVisibleFlag(true);
    if (std::exchange(m_IsUnderWay, true)) return;

    // Holding itself here keeps the link alive until the panel arrives, even if it has left the
    // stack by then.
    const PanelListener onArrival = [self = shared_from_this()](AbstractPanel* panel) { self->OnPanelArrived(panel); };
    if (m_MasterPanelID != 0) {
        UIMgr::S()->OpenDependPanel(m_MasterPanelID, m_UIID, onArrival, m_Args);
    } else {
        UIMgr::S()->OpenPanel(m_UIID, onArrival, m_Args);
    }
}

void PanelChain::OpenAction::Hide() {
    m_VisibleFlag = false;
    if (m_Panel) m_Panel->SetCustomVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
    m_IsClosed = true;
    AbstractPanel* panel = std::exchange(m_Panel, nullptr);
    if (!panel) return;
    if (m_MasterPanelID != 0) {
        UIMgr::S()->CloseDependPanel(m_MasterPanelID, m_UIID);
    } else {
        UIMgr::S()->ClosePanel(panel);
    }
}

void PanelChain::OpenAction::OnPanelArrived(AbstractPanel* panel) {
    m_IsUnderWay = false;
    // Has to be set before `Close`, which does nothing but note the wish while there is no panel.
    m_Panel = panel;
    if (m_IsClosed) {
        Close();
    } else {
        panel->SetCustomVisibleFlag(m_VisibleFlag);
    }
}

void PanelChain::Open(UIKey uiID, AbstractPanel* masterPanel, Args args) {
    for (const auto& below : m_Stack) below->Hide();
    // A copy of the pointer, as a nested `Open` may reallocate the stack during `Show`.
    const auto action = m_Stack.emplace_back(std::make_shared<OpenAction>(uiID, masterPanel));
    action->SetParam(std::move(args));
    action->Show();
}

void PanelChain::CloseTopPanel() {
    if (m_Stack.empty()) return;
    const auto top = m_Stack.back();
    m_Stack.pop_back();
    top->Close();
    if (!m_Stack.empty()) m_Stack.back()->Show();
}

void PanelChain::CloseRootPanel() {
    UIMgr::S()->ClosePanel(m_RootPanel);
}

}  // namespace Dorvi
