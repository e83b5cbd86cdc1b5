#pragma once

#include <memory>

#include "ui/panels/abstract_panel.h"
#include "ui/panels/transition/transition_action.h"

namespace Dorvi::TransitionHelper {

/// A request to go from one panel to the next behind a transition.
class OpenParam {
public:
    OpenParam& SetNextPanelUIID(UIKey uiID);
    /// Without one the transition panel is its own action.
    OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action);
    OpenParam& SetNeedClosePrePanel(bool close);
    OpenParam& SetPrePanel(AbstractPanel* panel);
    /// The arguments of the next panel.
    OpenParam& SetOpenParam(Args args);

    /// -1 for none.
    int nextPanelUIID() const { return m_NextPanelUIID; }
    const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }
    bool needClosePrePanel() const { return m_NeedClosePrePanel; }
    AbstractPanel* prePanel() const { return m_PrePanel; }
    const Args& args() const { return m_Args; }

    /// Opens `EngineUI::TransitionPanel` in the top band, with a copy of this request.
    void Open() const;

private:
    Ref<AbstractPanel> m_PrePanel;
    int m_NextPanelUIID = -1;
    bool m_NeedClosePrePanel = false;
    Args m_Args;
    std::shared_ptr<ITransitionAction> m_Action;
};

inline OpenParam CreateBuilder() {
    return {};
}

}  // namespace Dorvi::TransitionHelper
