#include "ui/panels/transition/transition_panel.h"

#include "resources/loading/res_loader.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void TransitionPanel::OnTransitionPrepareFinish() {
    const auto action = m_Action;
    if (!action) return;
    if (action->transitionSameTime()) {
        LoadNextPanel();
    } else {
        action->TransitionIn(m_OpenParam.prePanel());
    }
}

void TransitionPanel::OnTransitionInFinish() {
    if (!m_Action) return;
    // Noted first: with nothing to wait for, the transition ends inside the load.
    AbstractPanel* leaving = m_OpenParam.needClosePrePanel() ? m_OpenParam.prePanel() : nullptr;
    if (!m_Action->transitionSameTime()) LoadNextPanel();
    UIMgr::S()->ClosePanel(leaving);
}

void TransitionPanel::OnTransitionOutFinish() {
    if (m_NextPanel) m_NextPanel->OnTransitionFinish(true);
    CloseSelfPanel();
}

void TransitionPanel::OnPanelOpen(const Args& args) {
    EndTransition();
    if (args.empty() || !args[0].Is<TransitionHelper::OpenParam>()) return CloseSelfPanel();

    m_OpenParam = args[0].As<TransitionHelper::OpenParam>();
    const std::shared_ptr<ITransitionAction> unowned(std::shared_ptr<void>(), this);
    const auto action = m_Action = m_OpenParam.action() ? m_OpenParam.action() : unowned;
    action->SetTransitionHandler(this);
    action->PrepareTransition();
}

void TransitionPanel::LoadNextPanel() {
    ReleaseLoader();
    const UIData* data = UIDataTable::Get(m_OpenParam.nextPanelUIID());
    if (!data) return OnNextPanelLoaded();

    m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
    UIMgr::CollectDynamicResource(*data, *m_NextPanelResLoader, m_OpenParam.args());
    m_NextPanelResLoader->Add2Load(data->fullPath());
    m_NextPanelResLoader->LoadAsync({&m_Transition, [this] { OnNextPanelLoaded(); }});
}

void TransitionPanel::OnNextPanelLoaded() {
    const auto action = m_Action;
    const int uiID = m_OpenParam.nextPanelUIID();
    if (uiID >= 0) {
        const PanelListener onOpen(&m_Transition, [this](AbstractPanel* panel) { OnNextPanelOpen(panel); });
        UIMgr::S()->OpenPanel(uiID, onOpen, m_OpenParam.args());
    }
    // A panel that cannot be opened must not leave the screen covered.
    if (m_Action && !UIMgr::S()->HasPanelActiveInScene(uiID)) OnNextPanelOpen(nullptr);
    action->OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(AbstractPanel* panel) {
    const auto action = m_Action;
    ReleaseLoader();
    m_NextPanel = panel;
    if (action->transitionSameTime()) action->TransitionIn(m_OpenParam.prePanel());
    action->TransitionOut(panel);
}

void TransitionPanel::ReleaseLoader() {
    if (m_NextPanelResLoader) m_NextPanelResLoader->Recycle2Cache();
}

void TransitionPanel::EndTransition() {
    m_Transition.End();
    if (const auto action = std::exchange(m_Action, nullptr)) action->OnTransitionDestroy();
    m_OpenParam = {};
    m_NextPanel = nullptr;
    ReleaseLoader();
}

}  // namespace Dorvi
