#pragma once

#include <memory>
#include <vector>

#include "ui/tutorial/triggers/trigger.h"

namespace Dorvi {

/// What guides and steps share: a list of triggers, and a hook that hears whether all of them hold.
class GuideTriggerHandler : public Object {
public:
    using Triggers = std::vector<std::shared_ptr<ITrigger>>;

    /// False when the handler is to be skipped or has no trigger. One that is tracking already checks its triggers
    /// again. It may run to its end inside this call.
    bool StartTrack();
    void StopTrack();
    /// Does nothing unless the handler is tracking.
    void CheckAllTriggerState();

protected:
    virtual bool CheckNeedJump() const { return false; }
    virtual void OnAllTriggerEvent(bool /*ready*/) {}
    virtual Triggers GetTriggerArray() const { return {}; }

    static bool AreAllReady(const Triggers& triggers);

private:
    void OnTriggerEvent(bool /*result*/, ITrigger* /*trigger*/) { CheckAllTriggerState(); }

    Triggers m_Trigger;
    bool m_IsTracking = false;
};

}  // namespace Dorvi
