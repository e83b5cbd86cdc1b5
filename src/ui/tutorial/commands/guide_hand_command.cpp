/*
 * Opens the hand panel on a target and waits for the click event. The handler is registered with
 * the event system directly, not through whileRunning(), so OnFinish has to remove it.
 */
#include "ui/tutorial/commands/guide_hand_command.h"

#include "core/util/helper.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {

using GuideConfigParamProcess::TextAt;

void GuideHandCommand::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("GuideHandCommand Init With Invalid Param.");
    TargetCommand::SetParam(pv);
    // Each further parameter is read only if it is present; otherwise the hand closes with the
    // step and the offset keeps its default.
    if (pv.size() > 1) m_NeedClose = Helper::String2Bool(TextAt(pv, 1));
    if (pv.size() > 2) m_Offset = Helper::String2Vector3(TextAt(pv, 2), '|');
}

void GuideHandCommand::OnStart() {
    Node* target = FindTarget();
    if (!target) return;
    EventSystem::S()->Register(EngineEventID::OnWorldHandBeClick, {this, &GuideHandCommand::OnClicked});
    UIMgr::S()->OpenTopPanel(EngineUI::GuideHandPanel, nullptr, {target, m_Offset});
}

void GuideHandCommand::OnFinish(bool forceClean) {
    EventSystem::S()->UnRegister(EngineEventID::OnWorldHandBeClick, {this, &GuideHandCommand::OnClicked});
    // A hand that is meant to stay is still closed when the step is broken off.
    if (m_NeedClose || forceClean) UIMgr::S()->ClosePanelAsUIID(EngineUI::GuideHandPanel);
}

}  // namespace Dorvi
