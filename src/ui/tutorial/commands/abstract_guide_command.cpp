/*
 * Guards a command's start and finish, so that repeated calls do nothing.
 */
#include "ui/tutorial/commands/abstract_guide_command.h"

#include "ui/tutorial/guides/guide_step.h"

namespace Dorvi {

void AbstractGuideCommand::Start() {
    if (!std::exchange(m_IsRunning, true)) OnStart();
}

void AbstractGuideCommand::Finish(bool forceClean) {
    // The flag is cleared before any cleanup, so a nested call returns here.
    if (!std::exchange(m_IsRunning, false)) return;
    m_Run.End();
    OnFinish(forceClean);
}

void AbstractGuideCommand::FinishStep() {
    if (m_GuideStep) m_GuideStep->OnCommandFinish();
}

}  // namespace Dorvi
