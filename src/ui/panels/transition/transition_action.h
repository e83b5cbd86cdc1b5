#pragma once

namespace Dorvi {

class AbstractPanel;

/// Whoever runs a transition. Its action reports here as each stage ends.
class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;

    /// The panel on which the action may draw.
    virtual AbstractPanel* transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

/// What a transition looks like: a way in, which covers the previous panel, and a way out, which reveals the next.
/// Either panel may be null.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;

    virtual ITransitionHandler* transitionHandler() = 0;
    /// The handler may be used until `OnTransitionDestroy`.
    virtual void SetTransitionHandler(ITransitionHandler* handler) = 0;
    /// Whether both ways run together, once the next panel is open.
    virtual bool transitionSameTime() const = 0;

    virtual void PrepareTransition() = 0;
    virtual void TransitionIn(AbstractPanel* panel) = 0;
    virtual void TransitionOut(AbstractPanel* panel) = 0;
    virtual void OnTransitionDestroy() = 0;
    virtual void OnNextPanelReady() = 0;
};

}  // namespace Dorvi
