#pragma once

#include "ui/panels/transition/transition_helper.h"

namespace Dorvi {

/// Runs the `TransitionHelper::OpenParam` that it is opened with, and then closes. As its own action it shows nothing.
class TransitionPanel : public AbstractPanel, public ITransitionAction, public ITransitionHandler {
public:
    AbstractPanel* transitionPanel() override { return this; }
    void OnTransitionPrepareFinish() override;
    void OnTransitionInFinish() override;
    void OnTransitionOutFinish() override;

    ITransitionHandler* transitionHandler() override { return this; }
    void SetTransitionHandler(ITransitionHandler*) override {}
    bool transitionSameTime() const override { return false; }
    void PrepareTransition() override { OnTransitionPrepareFinish(); }
    void TransitionIn(AbstractPanel*) override { OnTransitionInFinish(); }
    void TransitionOut(AbstractPanel*) override { OnTransitionOutFinish(); }
    void OnTransitionDestroy() override {}
    void OnNextPanelReady() override {}

protected:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override { EndTransition(); }

private:
    void LoadNextPanel();
    void OnNextPanelLoaded();
    void OnNextPanelOpen(AbstractPanel* panel);
    void ReleaseLoader();
    void EndTransition();

    TransitionHelper::OpenParam m_OpenParam;
    /// Null between transitions. Any stage may end the transition, so each works on a copy.
    std::shared_ptr<ITransitionAction> m_Action;
    Ref<ResLoader> m_NextPanelResLoader;
    Ref<AbstractPanel> m_NextPanel;
    Lifetime m_Transition;
};

}  // namespace Dorvi
