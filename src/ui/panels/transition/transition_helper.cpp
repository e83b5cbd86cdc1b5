#include "ui/panels/transition/transition_helper.h"

#include "ui/panels/ui_mgr.h"

namespace Dorvi::TransitionHelper {

OpenParam& OpenParam::SetNextPanelUIID(UIKey uiID) {
    m_NextPanelUIID = uiID.value;
    return *this;
}

OpenParam& OpenParam::SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
    m_Action = std::move(action);
    return *this;
}

OpenParam& OpenParam::SetNeedClosePrePanel(bool close) {
    m_NeedClosePrePanel = close;
    return *this;
}

OpenParam& OpenParam::SetPrePanel(AbstractPanel* panel) {
    m_PrePanel = panel;
    return *this;
}

OpenParam& OpenParam::SetOpenParam(Args args) {
    m_Args = std::move(args);
    return *this;
}

void OpenParam::Open() const {
    UIMgr::S()->OpenTopPanel(EngineUI::TransitionPanel, nullptr, {*this});
}

}  // namespace Dorvi::TransitionHelper
