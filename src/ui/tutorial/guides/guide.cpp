/*
 * Drives one guide from its triggers to its end. `ActiveSelf` loads the pending steps and tracks
 * them, each finished step comes back through `OnStepFinish`, and `Complete` stops everything
 * before it reports to `GuideMgr`. Progress is a single number, the highest finished step id, so
 * step ids must rise in the order of play.
 */
#include "ui/tutorial/guides/guide.h"

#include "core/events/event_system.h"
#include "resources/tables/framework/guide_table.h"
#include "ui/tutorial/config/guide_config_param_process.h"
#include "ui/tutorial/guides/guide_mgr.h"

namespace Dorvi {

int Guide::guideID() const {
    return m_Row.id;
}

bool Guide::ActiveSelf() {
    if (std::exchange(m_IsActive, true)) return true;
    if (m_GuideSteps.empty()) {
        // Must come before the steps are added, since `AddStep` leaves out those up to this id.
        m_LastFinishStepID = GuideMgr::GetGuideLastStep(guideID());
        for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(guideID())) AddStep(*row);
    }
    if (m_GuideSteps.empty()) {
        Complete();
        return false;
    }
    Log::i("#Guide Start:{0}", guideID());
    EventSystem::S()->Send(EngineEventID::OnGuideIdChange, {guideID()});
    TrackNextStep();
    return true;
}

void Guide::TrackNextStep() {
    for (const auto& step : m_GuideSteps) {
        // A step can end the guide from inside these calls; the rest must then not be started.
        if (!m_IsActive) return;
        if (IsStepFinish(step->stepID())) {
            step->Finish();
        } else {
            step->StartTrack();
        }
    }
}

void Guide::OnStepFinish(const GuideStep& step, bool forceFinishAllSteps) {
    if (!m_IsActive) return;
    if (!IsStepFinish(step.stepID())) {
        // With steps 11, 12 and 13, finishing 12 sets this to 12. Step 11 then counts as done too,
        // and `TrackNextStep` finishes both and tracks 13.
        m_LastFinishStepID = step.stepID();
        GuideMgr::FinishStep(step);
    }
    if (forceFinishAllSteps || IsStepFinish(m_GuideSteps.back()->stepID())) return Complete();
    TrackNextStep();
}

void Guide::ClearSelf() {
    StopTrack();
    // The flag falls before the steps are finished, so a step that reports back meanwhile is
    // ignored by `OnStepFinish`.
    if (!std::exchange(m_IsActive, false)) return;
    for (const auto& step : m_GuideSteps) step->Finish();
}

bool Guide::CheckNeedJump() const {
    return AreAllReady(GuideConfigParamProcess::LoadTrigger(m_Row.jumpTrigger, CommonParamOf(m_Row)));
}

void Guide::OnAllTriggerEvent(bool ready) {
    if (ready) ActiveSelf();
}

Guide::Triggers Guide::GetTriggerArray() const {
    return GuideConfigParamProcess::LoadTrigger(m_Row.trigger, CommonParamOf(m_Row));
}

void Guide::AddStep(const TDGuideStep& row) {
    if (!IsStepFinish(row.id)) m_GuideSteps.push_back(std::make_unique<GuideStep>(*this, row));
}

void Guide::Complete() {
    // Comes first because `FinishGuide` may start other guides at once.
    ClearSelf();
    GuideMgr::S()->FinishGuide(*this);
    Log::i("#Guide Finish:{0}", guideID());
}

}  // namespace Dorvi
