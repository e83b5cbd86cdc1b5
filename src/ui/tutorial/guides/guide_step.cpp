/*
 * Runs the commands of one step as its triggers come and go. The tracking base reports to
 * `OnAllTriggerEvent`, which starts the commands through `ActiveSelf` or ends them with a forced
 * clean. Completion goes through the guide by way of `OnCommandFinish`.
 */
#include "ui/tutorial/guides/guide_step.h"

#include "resources/tables/framework/guide_table.h"
#include "ui/tutorial/commands/abstract_guide_command.h"
#include "ui/tutorial/config/guide_config_param_process.h"
#include "ui/tutorial/guides/guide.h"
#include "ui/tutorial/guides/guide_analytics.h"

namespace Dorvi {

int GuideStep::stepID() const {
    return m_Row.id;
}

bool GuideStep::ActiveSelf() {
    if (m_IsActive) return true;
    if (m_Commands.empty()) m_Commands = GuideConfigParamProcess::LoadCommands(m_Row.command, CommonParamOf(m_Row));
    if (m_Commands.empty()) return false;

    Report("Start");
    // Has to be set before the loop: with it unset, a `Finish` called from inside a command's
    // `Start` would return early and leave the commands running.
    m_IsActive = true;
    for (const auto& command : m_Commands) {
        // A command may complete the step as it starts.
        if (!m_IsActive) break;
        command->SetGuideStep(this);
        command->Start();
    }
    return true;
}

void GuideStep::Finish() {
    // Tracking stops first, so that a trigger report raised while the commands clean up can't
    // start the step again.
    StopTrack();
    if (!m_IsActive) return;
    FinishCommands(false);
    Report("Finish");
}

void GuideStep::OnCommandFinish() {
    m_Guide.OnStepFinish(*this, false);
}

void GuideStep::OnAllTriggerEvent(bool ready) {
    if (!ready) {
        // Tracking goes on, so the step starts again once its triggers hold.
        if (m_IsActive) FinishCommands(true);
    } else if (m_Row.requireStepId <= 0 || m_Guide.IsStepFinish(m_Row.requireStepId)) {
        ActiveSelf();
    }
}

GuideStep::Triggers GuideStep::GetTriggerArray() const {
    return GuideConfigParamProcess::LoadTrigger(m_Row.trigger, CommonParamOf(m_Row));
}

void GuideStep::FinishCommands(bool forceClean) {
    m_IsActive = false;
    for (const auto& command : m_Commands) command->Finish(forceClean);
}

void GuideStep::Report(std::string_view stage) const {
    Log::i("#GuideStep {0}:{1}", stage, stepID());
    GuideAnalytics::customEvent("Guide", fmt::format("{0}_{1}", stage, stepID()));
}

}  // namespace Dorvi
