#pragma once

#include "core/engine_names.h"
#include "engine/base/value.h"

namespace Dorvi {

class GuideStep;

/// Something that a step does while it is active. It may be started and finished many times, and undoes its work each
/// time that it is finished.
class AbstractGuideCommand : public Object {
public:
    GuideStep* guideStep() const { return m_GuideStep; }
    /// The step owns its commands.
    void SetGuideStep(GuideStep* step) { m_GuideStep = step; }

    virtual void SetParam(const Args& /*pv*/) {}

    void Start();
    /// `forceClean` means that the step is not done: its triggers have stopped holding.
    void Finish(bool forceClean);

protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool /*forceClean*/) {}

    /// Completes the step, which finishes this command and may start the next step before it returns.
    void FinishStep();
    /// The owner for timers and listeners, which then end when the command is finished.
    const Lifetime* whileRunning() const { return &m_Run; }

private:
    GuideStep* m_GuideStep = nullptr;
    bool m_IsRunning = false;
    Lifetime m_Run;
};

}  // namespace Dorvi
