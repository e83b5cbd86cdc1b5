#include "ui/tutorial/guides/guide_trigger_handler.h"

#include <algorithm>

namespace Dorvi {

bool GuideTriggerHandler::StartTrack() {
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (m_Trigger.empty()) m_Trigger = GetTriggerArray();
        if (m_Trigger.empty()) return false;
        m_IsTracking = true;
        for (const auto& trigger : m_Trigger) {
            // An earlier trigger's first report may have finished the handler.
            if (m_IsTracking) trigger->Start({this, &GuideTriggerHandler::OnTriggerEvent});
        }
    }
    CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!std::exchange(m_IsTracking, false)) return;
    for (const auto& trigger : m_Trigger) trigger->Stop();
}

void GuideTriggerHandler::CheckAllTriggerState() {
    if (!m_IsTracking) return;
    const bool isReady = AreAllReady(m_Trigger);
    // Asking a trigger can call into the game, and through it back into this handler.
    if (m_IsTracking) OnAllTriggerEvent(isReady);
}

bool GuideTriggerHandler::AreAllReady(const Triggers& triggers) {
    return !triggers.empty() && std::ranges::all_of(triggers, &ITrigger::isReady);
}

}  // namespace Dorvi
