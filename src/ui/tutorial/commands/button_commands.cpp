/*
 * Completes a step when its target button is clicked. One command listens to the button itself;
 * the other locks the panels and, on each update, tests the pointer against the target and sends
 * the events on.
 */
#include "ui/tutorial/commands/button_commands.h"

#include <algorithm>

#include "core/threads/app_loop_mgr.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_router.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi {

void ButtonCommand::OnStart() {
    const Node* target = FindTarget();
    Button* button = target ? target->GetComponent<Button>() : nullptr;
    if (button) button->onClick.Add(whileRunning(), [this] { OnClickTargetButton(); });
}

void ButtonHackCommand::OnStart() {
    m_TargetButton = FindTarget();
    if (!m_TargetButton) return;
    SetLocked(true);
    AppLoopMgr::S()->onUpdate.Add(whileRunning(), [this] { Update(); });
}

void ButtonHackCommand::OnFinish(bool) {
    CancelPress();
    SetLocked(false);
}

void ButtonHackCommand::Update() {
    // The lock follows the target's visibility on each update. A null or hidden target unlocks the
    // panels and drops a press that is under way, so the code below can rely on a target.
    SetLocked(UITools::IsShown(m_TargetButton));
    if (!m_IsLocked) return CancelPress();

    if (Input::wasPointerPressed() && CheckIsTouchInTarget()) OnClickDownOnTarget();
    // The release is tested in the same update as the press, so a quick tap within one frame still
    // counts.
    if (!m_HasDown || !Input::wasPointerReleased()) return;
    if (CheckIsTouchInTarget()) return OnClickUpOnTarget();
    CancelPress();
}

void ButtonHackCommand::SetLocked(bool locked) {
    // Only a change reaches the manager, so a command that never locked leaves the mask alone when
    // it finishes.
    if (std::exchange(m_IsLocked, locked) == locked) return;
    UIMgr::S()->SetTopPanelHideMask(locked ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

void ButtonHackCommand::OnClickDownOnTarget() {
    m_HasDown = true;
    PointerRouter::SendDown(*m_TargetButton);
}

void ButtonHackCommand::OnClickUpOnTarget() {
    // This has to be cleared before FinishStep, which runs OnFinish: CancelPress would otherwise
    // send an up event for a press that becomes a click.
    m_HasDown = false;
    FinishStep();
    PointerRouter::SendClick(*m_TargetButton);
}

void ButtonHackCommand::CancelPress() {
    if (std::exchange(m_HasDown, false) && m_TargetButton) PointerRouter::SendUp(*m_TargetButton);
}

bool ButtonHackCommand::CheckIsTouchInTarget() const {
    const auto* raycaster = m_TargetButton->GetComponentInParent<GraphicRaycaster>();
    if (!raycaster) return false;
    std::vector<Node*> hits;
    raycaster->Raycast(Input::pointerPosition(), hits);
    // One hit on the target is enough, wherever it stands in the list.
    return std::ranges::any_of(hits, [this](const Node* hit) { return IsHitWhiteObject(hit); });
}

bool ButtonHackCommand::IsHitWhiteObject(const Node* hit) const {
    return hit->IsUnder(*m_TargetButton);
}

}  // namespace Dorvi
